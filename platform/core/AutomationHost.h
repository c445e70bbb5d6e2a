// The automation server of the platform, as the program sees it: whether the process was
// started by an automation client, how many automation objects clients hold, and the event of
// the last client letting go. Nothing on this platform starts the program for automation, so
// the host in force is the null host, which reports an ordinary start and no clients; a host
// for a real automation transport can be installed in its place.
#pragma once

#include <functional>
#include <memory>

namespace korvalinjari {

class IAutomationHost {
 public:
  // Called when the last client lets go; the handler may clear `shutdown` to keep the program.
  using TLastReleaseHandler = std::function<void(bool& shutdown)>;

  virtual ~IAutomationHost() = default;
  virtual bool StartedForAutomation() const = 0;
  virtual int LiveObjectCount() const = 0;
  virtual void SetLastReleaseHandler(TLastReleaseHandler handler) = 0;
};

class TNullAutomationHost : public IAutomationHost {
 public:
  bool StartedForAutomation() const override { return false; }
  int LiveObjectCount() const override { return 0; }
  void SetLastReleaseHandler(TLastReleaseHandler handler) override {
    FLastRelease = std::move(handler);
  }

 private:
  TLastReleaseHandler FLastRelease;
};

// The host in force (the null host until another is installed).
IAutomationHost& AutomationHost();
// Installs a host; null restores the null host. Returns the one it replaces.
std::unique_ptr<IAutomationHost> SetAutomationHost(std::unique_ptr<IAutomationHost> host);

}  // namespace korvalinjari
