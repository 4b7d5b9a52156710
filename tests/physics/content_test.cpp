/*
 * Checks that physics and camera components written as JSON templates load with their authored
 * values, and that bad values are refused with an error that says where they are. Each test writes
 * its templates into a temporary folder, then loads that folder through a ContentLibrary. Good
 * templates are instantiated in the physics scene's world and read back, and one is also stepped
 * and found by an overlap query. Bad ones must throw a ContentError, whose text is searched for
 * the file, the object, the field and the reason. Types have to be registered and files written
 * before the load.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/register.h"
#include "engine/core/content_error.h"
#include "engine/core/content_library.h"
#include "engine/core/reflection.h"
#include "engine/physics/register.h"
#include "engine/physics/rigidbody.h"
#include "tests/physics/physics_scene.h"
#include "tests/support/temp_folder.h"

namespace physics_test {
namespace {

namespace fs = std::filesystem;

// A spell-like component with a layer mask in its authored values.
struct AreaProbe : Component {
  // Authored as a list of layer numbers, such as [8, 9], and compared below with LayerMask::Of({8,
  // 9}).
  LayerMask layers;
};

// A content folder of templates written by the test, removed afterwards.
class PhysicsContent : public PhysicsScene {
 protected:
  testsupport::TempFolder folder{"physics-content"};
  // Initialised from folder, so it must stay declared after it: members are initialised in the
  // order of declaration.
  fs::path root = folder.Path();
  ContentLibrary library;

  void SetUp() override {
    TypeRegistry& registry = TypeRegistry::Global();
    RegisterPhysicsTypes(registry);
    RegisterCameraTypes(registry);
    registry.Component<AreaProbe>("AreaProbe").Field("layers", &AreaProbe::layers);
    // An ofstream creates a file but not its folder; without this line the writes in Template
    // would fail without a word and the library would find no templates.
    fs::create_directories(root / "templates");
  }
  // The file's name becomes the template's name. The stream is a temporary that closes at the end
  // of the statement, so the text is on disk before a later Load reads it.
  void Template(const std::string& name, const std::string& json) {
    std::ofstream(root / "templates" / (name + ".json")) << json;
  }
};

TEST_F(PhysicsContent, AuthoredCollidersBodiesAndCamerasLoadAndCopy) {
  Template("Invader", R"({"layer": 8, "tag": "Unit", "components": [
      {"type": "CapsuleCollider", "Radius": 0.4, "Height": 1.8, "Center": [0, 0.9, 0], "IsTrigger": true},
      {"type": "Rigidbody", "Velocity": [0, 0, -6]},
      {"type": "AreaProbe", "layers": [8, 9]}]})");
  Template("Crate", R"({"components": [{"type": "BoxCollider", "Size": [1, 2, 3], "Enabled": false}]})");
  Template("View", R"({"components": [{"type": "Camera", "FieldOfView": 40, "NearClipPlane": 0.5,
      "FarClipPlane": 300}]})");
  library.Load(root);

  // The values are read from the instance, not the template, so the checks cover the copying as
  // well as the loading.
  GameObject& invader = world.Instantiate(*library.Template("Invader"), {4, 0, 10}, Quat::Identity());
  auto* capsule = invader.GetComponent<CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_FLOAT_EQ(capsule->radius, 0.4f);
  EXPECT_FLOAT_EQ(capsule->height, 1.8f);
  EXPECT_EQ(capsule->center, (Vec3{0, 0.9f, 0}));
  EXPECT_TRUE(capsule->isTrigger);
  EXPECT_EQ(invader.GetComponent<AreaProbe>()->layers, LayerMask::Of({8, 9}));
  // A velocity of -6 over a step of 1/60 s takes z from 10 to 9.9, where the query below is
  // centred.
  Step();  // the body walks 0.1 m along -z
  std::vector<Collider*> found;
  // With its centre at 0.9 and a height of 1.8 the capsule reaches from y 0 to 1.8. Its upper cap
  // is centred at 1.4 with radius 0.4, so the query point at 1.7 lies 0.3 away, inside it. The
  // mask lets through layer 8, the one authored on the object.
  physics.OverlapSphere({4, 1.7f, 9.9f}, 0.1f, LayerMask::Of({8}), found);
  EXPECT_EQ(found, std::vector<Collider*>{capsule});

  GameObject& crate = world.Instantiate(*library.Template("Crate"));
  EXPECT_FALSE(crate.GetComponent<BoxCollider>()->enabled());
  EXPECT_EQ(crate.GetComponent<BoxCollider>()->size, (Vec3{1, 2, 3}));
  EXPECT_EQ(physics.ColliderCount(), 1u) << "a collider authored disabled stays out";

  Camera* camera = world.Instantiate(*library.Template("View")).GetComponent<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
  EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.5f);
  EXPECT_FLOAT_EQ(camera->farClipPlane, 300);
}

// One refused value. The reason is matched as a substring, so a case may give just the part that
// matters, such as "above 0".
struct BadValue {
  const char* name;
  const char* component;  // one component entry of the template
  const char* field;      // as the error names it
  const char* reason;     // part of the reason given
};

class PhysicsContentRefuses : public PhysicsContent, public ::testing::WithParamInterface<BadValue> {};

TEST_P(PhysicsContentRefuses, AValueOutOfRangeNamingFileObjectAndField) {
  // The entry is placed as the only component of the template, so the error can come from nothing
  // else in the file.
  Template("Bad", std::string(R"({"components": [)") + GetParam().component + "]}");
  try {
    library.Load(root);
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    std::string message = e.what();
    // File and object, field and reason are searched for separately, so the wording between them
    // is free to change. The full message is printed when one is not found.
    EXPECT_NE(message.find("templates/Bad.json: Bad: "), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
  }
}

// Several cases sit right on a limit: a field of view of 180 and a near plane of 0 are already
// refused, and 32 is the first number past the last layer, 31. The [1] in that reason is the
// position of the bad entry in its list, as 8 at [0] is valid.
INSTANTIATE_TEST_SUITE_P(
    Values, PhysicsContentRefuses,
    ::testing::Values(
        BadValue{"NegativeRadius", R"({"type": "SphereCollider", "Radius": -1})", "SphereCollider.Radius",
                 "expected a number of at least 0 and of at most 10000, got -1"},
        BadValue{"NegativeHeight", R"({"type": "CapsuleCollider", "Height": -0.5})", "CapsuleCollider.Height",
                 "at least 0"},
        BadValue{"NegativeBoxSize", R"({"type": "BoxCollider", "Size": [1, -2, 1]})", "BoxCollider.Size",
                 "expected three sizes of at least 0"},
        BadValue{"TriggerNotABool", R"({"type": "BoxCollider", "IsTrigger": 1})", "BoxCollider.IsTrigger",
                 "expected true or false"},
        BadValue{"WideFieldOfView", R"({"type": "Camera", "FieldOfView": 180})", "Camera.FieldOfView",
                 "expected a number above 0 and below 180, got 180"},
        BadValue{"NearPlaneAtTheEye", R"({"type": "Camera", "NearClipPlane": 0})", "Camera.NearClipPlane",
                 "above 0"},
        BadValue{"LayerOutOfRange", R"({"type": "AreaProbe", "layers": [8, 32]})", "AreaProbe.layers",
                 "[1]: expected a layer number from 0 to 31, got 32"},
        BadValue{"LayersNotAList", R"({"type": "AreaProbe", "layers": 256})", "AreaProbe.layers",
                 "expected a list of layer numbers"}),
    [](const ::testing::TestParamInfo<BadValue>& info) { return std::string(info.param.name); });

// A refusal quotes the start of a bad value, never all of it.
TEST_F(PhysicsContent, ALongBadValueIsQuotedInPart) {
  // The 5000 letters stand between quotes as the only entry of the list, so the value is valid
  // JSON and is refused for its type, not its syntax.
  Template("Bad", R"({"components": [{"type": "AreaProbe", "layers": [")" + std::string(5000, 'x') + R"("]}]})");
  try {
    library.Load(root);
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    const std::string message = e.what();
    // The limit covers the whole message, path and field included, so only a short piece of the
    // value can fit. Failure output is cut to 300 characters too, to keep a broken limit from
    // flooding the log.
    EXPECT_LT(message.size(), 300u) << message.substr(0, 300);
    EXPECT_NE(message.find("[0]: expected a layer number from 0 to 31, got \"xxx"), std::string::npos) << message.substr(0, 300);
    EXPECT_NE(message.find("..."), std::string::npos) << message.substr(0, 300);
  }
}

}  // namespace
}  // namespace physics_test
