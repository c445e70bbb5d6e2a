/*
 * Keeps one automation host in a function-local static, built on first use and never left null, so
 * callers can dereference it unchecked.
 */
#include "AutomationHost.h"

#include <utility>

namespace korvalinjari {

namespace {
std::unique_ptr<IAutomationHost>& Host() {
  static std::unique_ptr<IAutomationHost> host = std::make_unique<TNullAutomationHost>();
  return host;
}
}  // namespace

IAutomationHost& AutomationHost() {
  return *Host();
}

std::unique_ptr<IAutomationHost> SetAutomationHost(std::unique_ptr<IAutomationHost> host) {
  if (!host) host = std::make_unique<TNullAutomationHost>();
  // References taken earlier live only as long as this returned owner.
  return std::exchange(Host(), std::move(host));
}

}  // namespace korvalinjari
