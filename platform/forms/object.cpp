/*
 * Numbers objects as they are made and keeps the living ones in a list sorted by number, which
 * destruction and lookup both search by halving.
 */
#include "platform/forms/object.h"

#include <algorithm>
#include <vector>

namespace {

uint64_t NextSerial = 1;
// The living objects, by rising number.
std::vector<TObject*>& Living() {
  static std::vector<TObject*> objects;
  return objects;
}

// The first living object numbered serial or higher: with 1, 3 and 4 alive, 2 gives the place of
// 3.
auto Place(uint64_t serial) {
  auto& living = Living();
  return std::lower_bound(living.begin(), living.end(), serial,
                          [](const TObject* o, uint64_t s) { return o->Serial() < s; });
}

}  // namespace

TObject::TObject() : serial_(NextSerial++) { Living().push_back(this); }

TObject::~TObject() { Living().erase(Place(serial_)); }

uint64_t NextObjectSerial() { return NextSerial; }

TObject* FindObject(uint64_t serial) {
  const auto at = Place(serial);
  return at != Living().end() && (*at)->Serial() == serial ? *at : nullptr;
}
