#pragma once

#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "platform/http/http_message.h"

namespace platform {

/// One request on its way through libcurl. Private to `HttpClient`.
class HttpTransfer {
 public:
  /// Joins `multi`, unless the request is not allowed: then it is over at once.
  HttpTransfer(CURLM* multi, const HttpRequest& request, const std::string& trustedCertificates);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  /// Moves all the transfers of `multi` on as far as they go without waiting.
  static void Perform(CURLM* multi);

  /// Set once the transfer is over.
  std::optional<HttpResponse> response;

 private:
  static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);

  /// Returns the reason for a refusal, or else an empty text.
  std::string SetTarget(const std::string& text);
  void SetBody(const HttpRequest& request);
  void AddHeader(const std::string& line);
  void Finish(CURLcode result);

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy.get(), option, value);
  }

  CURLM* multi;
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url{curl_url(), curl_url_cleanup};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
  std::string received;
};

}  // namespace platform
