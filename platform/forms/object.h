// The root of the layer's objects: what an event handler receives as Sender.
#pragma once

#include <functional>

// What every form, control and timer is.
class TObject {
 public:
  virtual ~TObject() = default;
};

// A handler of an event that carries nothing but its sender.
using TNotifyEvent = std::function<void(TObject* Sender)>;
