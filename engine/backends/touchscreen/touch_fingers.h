#pragma once
// Real touch-screen fingers. Devices name fingers with large arbitrary ids; the game sees small ones,
// each finger taking the lowest id no other contact (mouse-played ones included) is using, as phones do.
#include <cstdint>
#include <vector>

#include "engine/backends/touchscreen/screen_contacts.h"

namespace engine {

class TouchFingers {
 public:
  void Down(int64_t deviceFinger, Vec2 position, ScreenContacts& input);
  void Move(int64_t deviceFinger, Vec2 position, ScreenContacts& input);
  void Up(int64_t deviceFinger, Vec2 position, ScreenContacts& input);
  void Reset() { fingers_.clear(); }

 private:
  struct Finger {
    int64_t device;
    int id;
  };
  int Find(int64_t deviceFinger) const;  // index in fingers_, or -1
  std::vector<Finger> fingers_;
};

}  // namespace engine
