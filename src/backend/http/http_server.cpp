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

void Answer(const HttpServer::Handler& handler, const Request& request, Response& response) {
  try {
    response.set_content(handler(request.path, request.body), kJson);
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

HttpServer::HttpServer(platform::Endpoint local, const Certificate& certificate, Handler handler)
    : local(std::move(local)), isSecure(certificate.IsGiven()), server(MakeServer(certificate)) {
  if (!isSecure && this->local.host != platform::kLoopbackHost) {
    engine::log::Warning("Without a certificate, web requests are served on loopback only.");
    this->local.host = platform::kLoopbackHost;
  }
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
    Answer(handler, request, response);
  });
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
