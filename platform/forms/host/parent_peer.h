// The base of window and control peers: what child controls' peers are
// made on. The host knows what it made and takes it back from here.
#pragma once

class ParentPeer {
 public:
  virtual ~ParentPeer() = default;
};
