/*
 * Carries one request through libcurl, from the check of its URL to a finished response. The
 * constructor either refuses the request or adds its handle to the shared `multi`; `Perform` then
 * moves all handles on, `Receive` collects the body, and `Finish` turns the result into
 * `response`. libcurl holds raw pointers to the object and its members, so it must stay in place
 * until its destructor has taken the handle out.
 */
#include "platform/http/http_transfer.h"

#include <arpa/inet.h>

#include "engine/core/strings.h"

namespace platform {
namespace {

constexpr size_t kMaxReplyBytes = 32 << 20;

std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  curl_url_get(url, part, &text, 0);
  // The text is libcurl's allocation. It is freed after the returned string has been built, and a
  // missing part leaves nothing to free.
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
  return text ? text : "";
}

bool IsLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
    // Compares the top octet only: 0x7F000001 shifted right by 24 bits is 127, so the whole
    // loopback network counts.
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  return engine::EqualsIgnoringCase(host, "localhost") || host == "[::1]";
}

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, const HttpRequest& request,
                           const std::string& trustedCertificates)
    : multi(multi) {
  if (std::string refusal = SetTarget(request.url); !refusal.empty()) {
    // The handle has not joined `multi` here, so `Perform` will never report it; the response must
    // be set now.
    response = {.error = std::move(refusal)};
    return;
  }
  if (request.method == HttpRequest::Method::Post) SetBody(request);
  if (!trustedCertificates.empty()) Set(CURLOPT_CAINFO, trustedCertificates.c_str());
  Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.TotalMilliseconds()));
  Set(CURLOPT_NOSIGNAL, 1L);
  // An idle connection would hold one of the server's few threads.
  Set(CURLOPT_FORBID_REUSE, 1L);
  Set(CURLOPT_WRITEFUNCTION, &Receive);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_PRIVATE, this);
  if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

// The handle has to leave `multi` before `easy` is cleaned up. As the last of the handles
// declared, `easy` also goes before the headers and the URL it refers to.
HttpTransfer::~HttpTransfer() { curl_multi_remove_handle(multi, easy.get()); }

void HttpTransfer::Perform(CURLM* multi) {
  int count = 0;
  curl_multi_perform(multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The pointer is the one stored under `CURLOPT_PRIVATE`, which leads from libcurl's handle
    // back to its transfer.
    static_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
  }
}

size_t HttpTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
  std::string& received = static_cast<HttpTransfer*>(transfer)->received;
  // Returning less than was offered makes libcurl abort, so a reply over 33,554,432 bytes ends as
  // an error and is not cut short.
  if (received.size() + size * count > kMaxReplyBytes) return 0;
  received.append(bytes, size * count);
  return size * count;
}

// The library connects by the very parse that is checked here. A ".." stays in the path, so that a
// value pasted into it cannot lead to another route.
std::string HttpTransfer::SetTarget(const std::string& text) {
  if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_PATH_AS_IS) != CURLUE_OK) {
    return "Malformed URL";
  }
  const std::string scheme = PartOf(url.get(), CURLUPART_SCHEME);
  const bool isLoopback = IsLoopback(PartOf(url.get(), CURLUPART_HOST));
  if (scheme != "https" && !(scheme == "http" && isLoopback)) {
    return "Only https is allowed, and plain http to this machine";
  }
  // libcurl keeps this pointer and makes no copy, so `url` must live as long as the transfer.
  Set(CURLOPT_CURLU, url.get());
  Set(CURLOPT_PATH_AS_IS, 1L);
  if (isLoopback) Set(CURLOPT_PROXY, "");
  return {};
}

void HttpTransfer::SetBody(const HttpRequest& request) {
  // The size comes first, because the next call copies the body at once and would otherwise stop
  // at its first zero byte.
  Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
  // A header without a value takes away the one that the library would add.
  AddHeader("Content-Type: " + request.contentType);
  AddHeader("Expect:");
  Set(CURLOPT_HTTPHEADER, headers.get());
}

void HttpTransfer::AddHeader(const std::string& line) {
  // Released first: appending to a list with entries returns the same head, which `reset` would
  // then free.
  headers.reset(curl_slist_append(headers.release(), line.c_str()));
}

// Only a transport failure counts as an error here. A 404 arrives as `CURLE_OK` and keeps its
// status and body, whereas a reply that broke off loses the part received.
void HttpTransfer::Finish(CURLcode result) {
  if (result != CURLE_OK) {
    response = {.error = curl_easy_strerror(result)};
    return;
  }
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  response = {.status = static_cast<int>(status), .body = std::move(received)};
}

}  // namespace platform
