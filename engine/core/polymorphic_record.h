#pragma once
// The root of plain records that content may list under a common base, each entry of its own class
// (a spell's ranks: a lightning bolt's records and a fireball's are both spells). Such a record is
// owned through a pointer, so it needs a virtual destructor; the registry makes one of any registered
// class that derives from this root (see record_list.h).
namespace engine {

class PolymorphicRecord {
 public:
  virtual ~PolymorphicRecord() = default;
};

}  // namespace engine
