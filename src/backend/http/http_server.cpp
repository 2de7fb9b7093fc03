#include "backend/http/http_server.h"

#include <mutex>

#include <httplib.h>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace backend {
namespace {

using httplib::Request;
using httplib::Response;
using Routing = httplib::Server::HandlerResponse;

constexpr size_t kMaxBodyBytes = 4 << 20;
constexpr size_t kMaxTargetBytes = 2048;
constexpr size_t kWorkers = 4;
constexpr const char* kJson = "application/json";

std::unique_ptr<httplib::Server> MakeServer(const Certificate& certificate) {
  if (!certificate.IsGiven()) return std::make_unique<httplib::Server>();
  auto server = std::make_unique<httplib::SSLServer>(certificate.chain.c_str(),
                                                     certificate.privateKey.c_str());
  if (!server->is_valid()) throw std::runtime_error("The certificate or its key cannot be used");
  return server;
}

void Refuse(Response& response, int status, std::string_view reason) {
  response.status = status;
  response.set_content(engine::Json::Object({{"error", reason}}).Dump(), kJson);
}

/// The library's limit holds only for a plain body whose length is announced.
Routing RefuseUnboundedBody(const Request& request, Response& response) {
  if (request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
      !request.has_header("Content-Encoding")) {
    return Routing::Unhandled;
  }
  Refuse(response, HttpRefusal::BadRequest, "a plain body with its length is required");
  return Routing::Handled;
}

/// A web API's URL holds all that it needs, so it may have no body.
Routing RefuseAnyBody(const Request& request, Response& response) {
  if (!request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding") &&
      request.body.empty() &&
      (!request.has_header("Content-Length") ||
       request.get_header_value("Content-Length") == "0") &&
      request.target.size() <= kMaxTargetBytes) {
    return Routing::Unhandled;
  }
  Refuse(response, HttpRefusal::BadRequest, "the request is too large");
  return Routing::Handled;
}

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      decoded += text[at];
      continue;
    }
    const int high = at + 2 < text.size() ? HexDigit(text[at + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[at + 2]) : -1;
    if (low < 0) {
      throw HttpRefusal(HttpRefusal::BadRequest, "the address is not well formed");
    } else {
      decoded += static_cast<char>(high * 16 + low);
      at += 2;
    }
  }
  return decoded;
}

/// From the raw target, since a decoded path can no longer tell "%2F" from "/".
WebRequest WebRequestOf(const Request& request) {
  WebRequest web{.isPost = request.method == "POST"};
  const std::string_view target = request.target;
  const size_t question = target.find('?');
  const std::string_view path = target.substr(0, question);
  for (size_t start = 1; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    web.segments.push_back(PercentDecoded(path.substr(start, end - start)));
    start = end + 1;
  }
  if (question == std::string_view::npos) return web;
  std::string_view query = target.substr(question + 1);
  while (!query.empty()) {
    const size_t end = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, end);
    const size_t equals = pair.find('=');
    web.query.insert_or_assign(PercentDecoded(pair.substr(0, equals)),
                               equals == pair.npos ? "" : PercentDecoded(pair.substr(equals + 1)));
    query.remove_prefix(std::min(end + 1, query.size()));
  }
  return web;
}

template <class Respond>
void Answer(Respond respond, Response& response) {
  try {
    response.set_content(respond(), kJson);
  } catch (const HttpRefusal& refusal) {
    Refuse(response, refusal.status, refusal.what());
  } catch (const engine::JsonError&) {
    Refuse(response, HttpRefusal::BadRequest, "the request is not of the expected form");
  } catch (const std::exception& error) {
    engine::log::Error("A web request failed: {}", error.what());
    Refuse(response, 500, "the server failed");
  }
}

}  // namespace

HttpServer::HttpServer(platform::Endpoint local, const Certificate& certificate)
    : local(std::move(local)), isSecure(certificate.IsGiven()), server(MakeServer(certificate)) {
  if (!isSecure && this->local.host != platform::kLoopbackHost) {
    engine::log::Warning("Without a certificate, web requests are served on loopback only.");
    this->local.host = platform::kLoopbackHost;
  }
}

HttpServer::HttpServer(platform::Endpoint local, const Certificate& certificate, Handler handler)
    : HttpServer(std::move(local), certificate) {
  Route(std::move(handler));
  Listen();
}

HttpServer::HttpServer(platform::Endpoint local, const Certificate& certificate, WebHandler handler)
    : HttpServer(std::move(local), certificate) {
  Route(std::move(handler));
  Listen();
}

HttpServer::~HttpServer() { server->stop(); }

std::string HttpServer::Url() const {
  return fmt::format("{}://{}/", isSecure ? "https" : "http", local.ToString());
}

void HttpServer::Route(Handler handler) {
  server->set_payload_max_length(kMaxBodyBytes);
  server->set_pre_routing_handler(RefuseUnboundedBody);
  server->Post("/[a-z_/]{1,64}", [handler, turn = std::make_shared<std::mutex>()](
                                     const Request& request, Response& response) {
    const std::scoped_lock lock(*turn);
    Answer([&] { return handler(request.path, request.body); }, response);
  });
}

void HttpServer::Route(WebHandler handler) {
  server->set_pre_routing_handler(RefuseAnyBody);
  const auto answer = [handler, turn = std::make_shared<std::mutex>()](const Request& request,
                                                                       Response& response) {
    const std::scoped_lock lock(*turn);
    Answer([&] { return handler(WebRequestOf(request)); }, response);
  };
  server->Get("/api/.*", answer);
  server->Post("/api/.*", answer);
}

void HttpServer::Listen() {
  server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server->set_tcp_nodelay(true);
  // An idle connection would hold a worker, and hold up the end.
  server->set_keep_alive_max_count(1);
  // By default a second server could share the port unnoticed.
  server->set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });

  const int bound = local.port == 0
                        ? server->bind_to_any_port(local.host)
                        : (server->bind_to_port(local.host, local.port) ? local.port : -1);
  if (bound < 0) throw std::runtime_error("Cannot serve web requests on " + local.ToString());
  local.port = bound;

  listener = std::jthread([this] { server->listen_after_bind(); });
  // A stop that came before the thread got going would be missed.
  while (!server->is_running()) std::this_thread::yield();
}

}  // namespace backend
