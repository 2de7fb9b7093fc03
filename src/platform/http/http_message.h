#pragma once

#include <string>

#include "engine/core/time_span.h"

namespace platform {

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  /// https, or http to this machine.
  std::string url;
  std::string contentType;
  std::string body;
  engine::TimeSpan timeout = engine::TimeSpan::FromSeconds(15);
};

struct HttpResponse {
  /// 0 when no whole reply arrived.
  int status = 0;
  std::string body;
  /// Why no reply arrived; otherwise empty. It never quotes the URL, so it can be logged.
  std::string error;

  bool IsNetworkError() const { return status == 0; }
  bool IsHttpError() const { return status >= 400; }
};

}  // namespace platform
