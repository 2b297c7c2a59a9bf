#include "platform/forms/qt/bell.h"

#include <canberra.h>

#include <dlfcn.h>

#include <QApplication>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// ALSA's error reporter, as its library declares it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Keeps ALSA from writing to stderr when the sound system loaded it: with no
// sound server and no sound card it reports every failed bell at length, and
// a bell that cannot sound is silent by design. The program does not link
// ALSA itself; where it is not in use this does nothing.
void QuietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (!alsa) return;
  using SetHandler = int (*)(AlsaErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(IgnoreAlsaError);
  }
  dlclose(alsa);
}

// Rings the bell on a thread of its own, so that reaching the sound system
// never holds up the user interface. Bells asked for while one is being
// started ring once.
class BellRinger {
 public:
  ~BellRinger() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

  void Ring() {
    {
      std::lock_guard lock(mutex_);
      pending_ = true;
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
  }

 private:
  void Run() {
    ca_context* context = nullptr;
    const bool opened = ca_context_create(&context) == CA_SUCCESS && ca_context_open(context) == CA_SUCCESS;
    QuietAlsa();
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || pending_; });
      if (stopping_) break;
      pending_ = false;
      lock.unlock();
      const bool played =
          opened && ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                                    "Beep", nullptr) == CA_SUCCESS;
      if (!played) RingFallback();
      lock.lock();
    }
    if (context) ca_context_destroy(context);
  }

  // The window system's bell, rung on the user-interface thread.
  static void RingFallback() {
    if (QCoreApplication* app = QCoreApplication::instance()) {
      QMetaObject::invokeMethod(app, [] { QApplication::beep(); }, Qt::QueuedConnection);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  bool pending_ = false;
  bool stopping_ = false;
};

BellRinger ringer;

}  // namespace

void RingBell() { ringer.Ring(); }
