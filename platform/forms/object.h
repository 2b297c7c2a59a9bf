// The root of the layer's objects: what an event handler receives as Sender.
#pragma once

#include <cstdint>
#include <functional>

// What every form, control and timer is. Objects are numbered in the order
// they are made, so that a run that makes the same objects can find them
// again by number (a replay does).
class TObject {
 public:
  TObject();
  virtual ~TObject();
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  // This object's number: 1 for the first object made, and so on.
  uint64_t Serial() const { return serial_; }

 private:
  uint64_t serial_;
};

// The number the next object made will get.
uint64_t NextObjectSerial();
// The object of that number while it lives, else nullptr.
TObject* FindObject(uint64_t serial);

// A handler of an event that carries nothing but its sender.
using TNotifyEvent = std::function<void(TObject* Sender)>;
