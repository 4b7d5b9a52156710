/*
 * Writes small JSON templates to a temporary folder and loads them through the content library, to
 * check how the rendering components are read from content. One test instantiates a valid figure
 * and compares the fields of the copy with the JSON. The other loads one broken component at a
 * time and checks that the error says where the mistake is. The component types have to be
 * registered before a load, which the fixture does for both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/content_error.h"
#include "engine/core/content_library.h"
#include "engine/core/reflection.h"
#include "engine/scene_render/blob_shadow_renderer.h"
#include "engine/scene_render/mesh_renderer.h"
#include "engine/scene_render/register.h"
#include "engine/scene_render/render_settings.h"
#include "engine/scene_render/world_space_image.h"
#include "engine/ui/register.h"
#include "tests/support/temp_folder.h"

namespace scene_render_test {
namespace {

using namespace engine;
namespace fs = std::filesystem;

class SceneRenderContent : public ::testing::Test {
 protected:
  testsupport::TempFolder folder{"scene-render-content"};
  fs::path root = folder.Path();
  ContentLibrary library;
  World world;

  void SetUp() override {
    RegisterUiTypes(TypeRegistry::Global());
    RegisterSceneRenderTypes(TypeRegistry::Global());
    fs::create_directories(root / "templates");
  }
  void Template(const std::string& name, const std::string& json) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before a library reads it.
    std::ofstream(root / "templates" / (name + ".json")) << json;
  }
};

TEST_F(SceneRenderContent, AFigureAuthoredInContentLoadsAndCopiesItsLook) {
  Template("Giant", R"({"components": [{"type": "RenderSettings", "SkyColor": "#102030", "ShadowStrength": 0.5}],
    "children": [
      {"name": "Body", "scale": [0.8, 0.6, 0.7], "components": [
        {"type": "MeshRenderer", "Shape": "Capsule", "Color": "#941410", "ReceiveShadows": false}]},
      {"name": "Shadow", "components": [{"type": "BlobShadowRenderer", "Radius": 0.8, "Alpha": 0.4}]},
      {"name": "LifeBar", "components": [
        {"type": "Image", "Type": "Filled", "Color": "#40D040", "FillAmount": 0.25},
        {"type": "WorldSpaceImage", "Size": [1.2, 0.2], "BackColor": [0, 0, 0, 0.6]}]}]})");
  library.Load(root);
  // The checks below read the instantiated copy rather than the template, so they cover loading
  // and copying together.
  GameObject& giant = world.Instantiate(*library.Template("Giant"));

  const MeshRenderer* body = giant.transform().Find("Body")->gameObject().GetComponent<MeshRenderer>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->shape, PrimitiveShape::Capsule);
  Color red;
  ASSERT_TRUE(Color::FromHex("#941410", red));
  EXPECT_EQ(body->color, red);
  // The JSON does not set this field, so the check is on its default surviving the load; the next
  // one is on a value that was set.
  EXPECT_TRUE(body->castShadows);
  EXPECT_FALSE(body->receiveShadows);
  const auto* shadow = giant.transform().Find("Shadow")->gameObject().GetComponent<BlobShadowRenderer>();
  EXPECT_FLOAT_EQ(shadow->radius, 0.8f);
  EXPECT_FLOAT_EQ(shadow->alpha, 0.4f);
  const auto* bar = giant.transform().Find("LifeBar")->gameObject().GetComponent<WorldSpaceImage>();
  EXPECT_EQ(bar->size, (Vec2{1.2f, 0.2f}));
  EXPECT_FLOAT_EQ(bar->backColor.a, 0.6f);
  ASSERT_NE(bar->image(), nullptr) << "the copy finds its own Image";
  EXPECT_FLOAT_EQ(bar->image()->FillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(giant.GetComponent<RenderSettings>()->shadowStrength, 0.5f);
}

TEST_F(SceneRenderContent, BadLooksAreRefusedNamingFileObjectAndField) {
  struct Case {
    // Pasted into the template as raw JSON, so it must be a complete object.
    std::string component;
    // Text that the error must contain: the type and field in most cases, the wording of the rule
    // for the image size.
    std::string expected;
  };
  const Case cases[] = {
      {R"({"type": "MeshRenderer", "Shape": "Pyramid"})", "MeshRenderer.Shape"},
      {R"({"type": "MeshRenderer", "Color": "red"})", "MeshRenderer.Color"},
      {R"({"type": "BlobShadowRenderer", "Radius": 0})", "BlobShadowRenderer.Radius"},
      {R"({"type": "BlobShadowRenderer", "Alpha": 1.5})", "BlobShadowRenderer.Alpha"},
      {R"({"type": "WorldSpaceImage", "Size": [1, 0]})", "expected two sizes above 0"},
      {R"({"type": "RenderSettings", "ShadowDistance": -5})", "RenderSettings.ShadowDistance"},
  };
  for (const Case& c : cases) {
    // An emptied folder and a new library for each case keep an earlier broken template from
    // causing the error.
    fs::remove_all(root / "templates");
    fs::create_directories(root / "templates");
    // The bad component sits on a child, so the message must name the nested object and not just
    // the file.
    Template("Broken", R"({"children": [{"name": "Part", "components": [)" + c.component + "]}]}");
    ContentLibrary fresh;
    try {
      fresh.Load(root);
      // Records the failure without leaving the loop, so the remaining cases are still tried.
      ADD_FAILURE() << c.component << " loaded";
    } catch (const ContentError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("Broken.json"), std::string::npos) << message;
      EXPECT_NE(message.find("Part"), std::string::npos) << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace scene_render_test
