#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/sockets/endpoint.h"

namespace httplib {
class Server;
}

namespace backend {

class ConnectionGate;

/// Ends a request with a status other than 200. The message is sent, so it must hold no secret.
class HttpRefusal : public std::runtime_error {
 public:
  enum Status { BadRequest = 400, Unauthorized = 401, NotFound = 404, Conflict = 409 };

  HttpRefusal(Status status, const std::string& message) : runtime_error(message), status(status) {}

  Status status;
};

/// PEM files.
struct Certificate {
  bool IsGiven() const { return !chain.empty(); }

  std::filesystem::path chain;
  std::filesystem::path privateKey;
};

/// What a web server allows its clients, so that a few slow ones cannot hold up the rest.
struct HttpLimits {
  /// Connections served at once, each on a thread of its own while it lasts.
  size_t connections = 64;
  /// Of those, how many one address may hold.
  size_t connectionsPerAddress = 8;
  /// From the connection to the end of the request's head, the encryption's handshake included.
  std::chrono::milliseconds headerTime{10'000};
  /// For the rest of the request, and then again for the reply.
  std::chrono::milliseconds bodyTime{30'000};
};

/// A request of a web API whose arguments are in its URL.
struct WebRequest {
  bool isPost = false;
  /// The path's segments, each percent-decoded: "/api/a%2Fb/c" gives "api", "a/b", "c".
  std::vector<std::string> segments;
  std::map<std::string, std::string, std::less<>> query;
};

/// Answers POST requests with JSON, on threads of its own, for as long as it lives.
class HttpServer {
 public:
  /// Gets a path such as "/api/fetch" and the body, and returns the reply. Called one at a time.
  using Handler = std::function<std::string(const std::string& path, const std::string& body)>;

  using WebHandler = std::function<std::string(const WebRequest& request)>;

  /// Without a certificate it listens on loopback, whatever the host. Throws when it cannot listen.
  HttpServer(platform::Endpoint local, const Certificate& certificate, Handler handler,
             const HttpLimits& limits = {});
  /// Answers GET, and POST without a body, under "/api/".
  HttpServer(platform::Endpoint local, const Certificate& certificate, WebHandler handler,
             const HttpLimits& limits = {});
  ~HttpServer();

  int Port() const { return local.port; }
  std::string Url() const;

 private:
  HttpServer(platform::Endpoint local, const Certificate& certificate, const HttpLimits& limits);
  void Route(Handler handler);
  void Route(WebHandler handler);
  void Listen();

  platform::Endpoint local;
  bool isSecure;
  std::unique_ptr<ConnectionGate> gate;
  std::unique_ptr<httplib::Server> server;
  std::jthread listener;
};

}  // namespace backend
