#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/engine_names.h"

namespace game {

/// Sends the game web API's requests, each as a routine on its owner, with a number of tries. After
/// a success the same URL is held back for an interval of game time, unless a call forces it.
/// Results arrive only through the callbacks; a dropped or failed request calls nothing.
class ApiCaller {
 public:
  using DataProcess = std::function<void(const std::string& body)>;
  using Success = std::function<void()>;

  ApiCaller(Component& mySingleton, float sendDelay, int tryCount);

  void Get(std::string address, DataProcess dataProcessMethod, Success successMethod,
           bool force = false);
  /// Without a body.
  void Post(std::string address, Success successMethod, bool force = false);
  /// Closes the URL's gate for the interval.
  void DelayAfterCall(std::string address);

  bool IsOpen(const std::string& address) const;

 private:
  bool Admits(const std::string& address, bool force);
  Routine GetRequest(std::string address, DataProcess dataProcessMethod, Success successMethod);
  Routine PostRequest(std::string address, Success successMethod);
  Routine Request(bool isPost, std::string address, DataProcess dataProcessMethod,
                  Success successMethod);
  Routine ApiCallDelayer(std::string address);

  float canSendInterval;
  /// True while a URL may be sent; one without an entry may be.
  std::map<std::string, bool, std::less<>> callsSent;
  Ref<Component> routineHost;
  int myTryCount;
};

}  // namespace game
