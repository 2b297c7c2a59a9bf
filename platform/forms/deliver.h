// Raises an event from outside the program as the window system or a timer
// raises it: the handler of its kind on its object, through the dispatch
// point. The close box and replays raise theirs here.
#pragma once

#include "platform/forms/event.h"

// Returns false, raising nothing, when the object cannot take the event.
bool DeliverEvent(const Event& event);
