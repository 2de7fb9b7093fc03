/*
 * Serves JSON over HTTP or HTTPS on top of httplib, but takes over its connection handling to
 * bound time, threads and connections. The library's listener thread queues each accepted socket
 * on the WorkerPool, where LimitedServer asks the ConnectionGate for a place and runs one request
 * through a LimitedStream. A check before routing refuses unwanted bodies; then the handler runs
 * under a mutex, one call at a time, and Answer turns its exceptions into error replies. Routes
 * must be set before Listen, and on destruction the gate stops before the server.
 */
#include "backend/http/http_server.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace backend {

using Clock = std::chrono::steady_clock;

/// The connections being served, and how many each address holds.
class ConnectionGate {
 public:
  explicit ConnectionGate(const HttpLimits& limits) : limits(limits) {}

  /// False when the address holds its share already, or the server is stopping.
  bool Enter(int socket, const std::string& address) {
    const std::scoped_lock lock(mutex);
    // Checked under the same lock that guards the sockets, so a connection is either in the set
    // when Stop goes through it or is turned away here.
    if (isStopping) return false;
    if (perAddress[address] >= limits.connectionsPerAddress) {
      Report(address);
      return false;
    }
    ++perAddress[address];
    sockets.insert(socket);
    return true;
  }

  // Has to come before the socket is closed. The system may give a closed descriptor's number to a
  // new connection, and Stop would then shut down the wrong one.
  void Leave(int socket, const std::string& address) {
    const std::scoped_lock lock(mutex);
    sockets.erase(socket);
    // Dropping the entry at zero keeps the map from growing with every address that ever
    // connected.
    if (--perAddress[address] == 0) perAddress.erase(address);
  }

  /// Wakes every connection that waits on its client, which then ends.
  void Stop() {
    const std::scoped_lock lock(mutex);
    isStopping = true;
    // Shuts down without closing: the worker still owns the descriptor and closes it itself once
    // its poll has woken.
    for (const int socket : sockets) shutdown(socket, SHUT_RDWR);
  }

  // Constant, so streams and the worker pool read it without the lock. Streams keep a reference to
  // it, so the gate must outlive them.
  const HttpLimits limits;

 private:
  static constexpr auto kReportInterval = std::chrono::seconds(10);

  // Called with the mutex held. The first refusal is logged at once; later ones are counted until
  // a refusal comes ten seconds or more after the last report, since no timer flushes them.
  void Report(const std::string& address) {
    ++refused;
    const Clock::time_point now = Clock::now();
    if (lastReport && now - *lastReport < kReportInterval) return;
    engine::log::Warning(
        "Turned away {} web connections from addresses that had {} open already, the last from {}",
        std::exchange(refused, 0), limits.connectionsPerAddress, address);
    lastReport = now;
  }

  std::mutex mutex;
  std::map<std::string, size_t> perAddress;
  std::set<int> sockets;
  bool isStopping = false;
  int refused = 0;
  std::optional<Clock::time_point> lastReport;
};

namespace {

using httplib::Request;
using httplib::Response;
using Routing = httplib::Server::HandlerResponse;

constexpr size_t kMaxBodyBytes = 4 << 20;
constexpr size_t kMaxTargetBytes = 2048;
constexpr const char* kJson = "application/json";

/// Threads for the connections, started as they are needed and kept.
class WorkerPool : public httplib::TaskQueue {
 public:
  // At least one thread is allowed, or no job would ever run.
  explicit WorkerPool(size_t most) : most(std::max<size_t>(most, 1)) {}

  // Jobs beyond the threads wait in the queue: with two threads allowed and both busy, a third job
  // stays there until one of them returns for it.
  void enqueue(std::function<void()> job) override {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    if (idle == 0 && threads.size() < most) threads.emplace_back([this] { Work(); });
    wake.notify_one();
  }

  void shutdown() override {
    {
      // The lock is held while the flag is set, so a worker about to sleep cannot miss the wake.
      // It is released before the joins, because the workers need it to finish.
      const std::scoped_lock lock(mutex);
      isStopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

 private:
  void Work() {
    std::unique_lock lock(mutex);
    while (true) {
      ++idle;
      wake.wait(lock, [&] { return !jobs.empty() || isStopping; });
      --idle;
      // Woken with no job left, so the pool is stopping. Jobs still queued at the stop are run
      // first.
      if (jobs.empty()) return;
      std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      // The job runs unlocked, so that other workers can take jobs and new ones can be queued
      // meanwhile.
      lock.unlock();
      job();
      lock.lock();
    }
  }

  const size_t most;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  std::vector<std::thread> threads;
  size_t idle = 0;
  bool isStopping = false;
};

std::string AddressText(const sockaddr_storage& address) {
  // Sized for the longest IPv6 text, which leaves room for IPv4 as well. It stays empty if
  // inet_ntop refuses the address family.
  char text[INET6_ADDRSTRLEN] = {};
  const void* bytes =
      address.ss_family == AF_INET6
          ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr)
          : &reinterpret_cast<const sockaddr_in&>(address).sin_addr;
  inet_ntop(address.ss_family, bytes, text, sizeof text);
  return text;
}

int PortOf(const sockaddr_storage& address) {
  // Ports are kept in network byte order: the bytes 0x1F 0x90 are port 8080 on any machine.
  return ntohs(address.ss_family == AF_INET6
                   ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                   : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

sockaddr_storage PeerOf(int socket) {
  // Zeroed, so if getpeername fails because the client has already gone, the address text is empty
  // and the port 0.
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length);
  return address;
}

sockaddr_storage LocalOf(int socket) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  return address;
}

/// One connection, read and written without blocking, and given up once its time is over: the
/// head of the request must have come within the header time, the rest within the body time after
/// it, and the reply must have gone within the body time after that.
class LimitedStream : public httplib::Stream {
 public:
  // The header time starts here, before Begin, so an encryption handshake uses up part of it.
  LimitedStream(int socket, SSL* ssl, const HttpLimits& limits)
      : socketDescriptor(socket),
        ssl(ssl),
        limits(limits),
        deadline(Clock::now() + limits.headerTime) {}

  /// Whether the encryption's handshake, if any, was done in time.
  bool Begin() {
    // SSL_accept gives 1 on success and 0 or less on failure. The events passed matter only to
    // plain sockets; Retry asks the library what a handshake waits for.
    return !ssl || Retry([&] { return SSL_accept(ssl); }, POLLIN) > 0;
  }

  void End() {
    // Sends the closing notice without waiting for the client's. OpenSSL forbids the call after a
    // fatal error, hence the check.
    if (ssl && !hasFailed) SSL_shutdown(ssl);
  }

  // Bytes already buffered count as readable, since the socket itself may have nothing more to
  // give.
  bool is_readable() const override { return !buffered.empty() || (!hasFailed && Wait(POLLIN)); }
  bool is_writable() const override { return !hasFailed && Wait(POLLOUT); }

  /// The head is read a byte at a time, so it goes through a buffer.
  ssize_t read(char* bytes, size_t size) override {
    if (size == 0) return 0;
    if (buffered.empty()) {
      buffer.resize(kBufferBytes);
      const ssize_t count = Receive(buffer.data(), buffer.size());
      // 0 means that the client has ended its side, -1 that the read failed or ran out of time.
      // The view stays empty, so the next call tries the socket again.
      if (count <= 0) return count;
      // A view into buffer, which is refilled only when the view is empty; resizing it earlier
      // would lose unread bytes.
      buffered = std::span(buffer).first(static_cast<size_t>(count));
    }
    const size_t count = std::min(size, buffered.size());
    std::copy_n(buffered.begin(), count, bytes);
    buffered = buffered.subspan(count);
    // Looks at the bytes handed out, not at those received, so the body time starts when the
    // library has taken in the whole head.
    Watch(std::span(bytes, count));
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* bytes, size_t size) override {
    // Only the first write moves the deadline. The whole reply shares one body time, however many
    // writes it takes.
    if (!std::exchange(isReplying, true)) deadline = Clock::now() + limits.bodyTime;
    if (size == 0) return 0;
    // OpenSSL wants an interrupted write repeated with the same arguments, which calling the same
    // lambda again does. On a plain socket, MSG_NOSIGNAL makes a vanished client an error result
    // instead of a signal that would end the process.
    return ssl ? Retry([&] { return SSL_write(ssl, bytes, Capped(size)); }, POLLOUT)
               : Retry([&] { return send(socketDescriptor, bytes, size, MSG_NOSIGNAL); }, POLLOUT);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    const sockaddr_storage address = PeerOf(socketDescriptor);
    ip = AddressText(address);
    port = PortOf(address);
  }

  void get_local_ip_and_port(std::string& ip, int& port) const override {
    const sockaddr_storage address = LocalOf(socketDescriptor);
    ip = AddressText(address);
    port = PortOf(address);
  }

  socket_t socket() const override { return socketDescriptor; }

 private:
  // 16 << 10 is 16,384, the most plaintext that one TLS record holds. A read can thus take a whole
  // record and leave none of it inside OpenSSL, where poll would not see it.
  static constexpr size_t kBufferBytes = 16 << 10;

  ssize_t Receive(char* bytes, size_t size) {
    return ssl ? Retry([&] { return SSL_read(ssl, bytes, Capped(size)); }, POLLIN)
               : Retry([&] { return recv(socketDescriptor, bytes, size, 0); }, POLLIN);
  }

  // OpenSSL takes lengths as int. A larger size is cut, and the caller learns from the result how
  // much was moved.
  static int Capped(size_t size) {
    return static_cast<int>(std::min<size_t>(size, std::numeric_limits<int>::max()));
  }

  /// Moves the deadline on once the blank line that ends the head has passed.
  void Watch(std::span<const char> bytes) {
    constexpr std::string_view kEnd = "\r\n\r\n";
    for (const char byte : bytes) {
      if (!isInHead) return;
      // Kept in a member, so the four bytes may be spread over several reads. A mismatch starts
      // again at 1 if the byte is itself a carriage return: after CR LF CR, another CR takes
      // matched from 3 to 1, not 0.
      matched = byte == kEnd[matched] ? matched + 1 : (byte == kEnd[0] ? 1 : 0);
      if (matched == kEnd.size()) {
        isInHead = false;
        deadline = Clock::now() + limits.bodyTime;
      }
    }
  }

  /// Waits until the socket is ready for `events` or the time is over.
  bool Wait(short events) const {
    // Rounded up, so that 0.4 milliseconds left become a wait of 1 and not an early end.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd watch{.fd = socketDescriptor, .events = events, .revents = 0};
    // An error or hang-up on the socket also counts as ready; the read or write that follows then
    // reports it.
    return poll(&watch, 1, static_cast<int>(left.count())) > 0;
  }

  /// Calls `io` until it moves some bytes, fails, or the time is over; then returns its result,
  /// or -1.
  template <class Io>
  ssize_t Retry(Io io, short plainEvents) {
    // Once hasFailed is set, every later read or write gives -1 at once, without touching the
    // socket.
    while (!hasFailed) {
      const auto result = static_cast<ssize_t>(io());
      short waitFor = 0;
      if (ssl && result <= 0) {
        const int error = SSL_get_error(ssl, static_cast<int>(result));
        // The client closed the encrypted stream in good order. That is an end, not a failure, so
        // End may still send its own notice.
        if (error == SSL_ERROR_ZERO_RETURN) return 0;
        // A TLS read may first have to write, and a write to read, so the direction comes from
        // OpenSSL and not from plainEvents. Any other error leaves 0, which marks the stream as
        // failed below.
        waitFor = error == SSL_ERROR_WANT_READ    ? POLLIN
                  : error == SSL_ERROR_WANT_WRITE ? POLLOUT
                                                  : 0;
      } else if (!ssl && result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        waitFor = plainEvents;
      } else if (!ssl && result < 0 && errno == EINTR) {
        // A signal broke into the call before any bytes moved, so it is simply made again.
        continue;
      } else {
        return result;
      }
      if (waitFor == 0 || !Wait(waitFor)) hasFailed = true;
    }
    return -1;
  }

  int socketDescriptor;
  SSL* ssl;
  const HttpLimits& limits;
  Clock::time_point deadline;
  std::vector<char> buffer;
  std::span<char> buffered;
  size_t matched = 0;
  bool isInHead = true;
  bool isReplying = false;
  bool hasFailed = false;
};

/// A server whose every connection takes one request, held to the limits of its gate.
template <class Base>
class LimitedServer : public Base {
 public:
  template <class... Args>
  explicit LimitedServer(ConnectionGate& gate, Args&&... args)
      : Base(std::forward<Args>(args)...), gate(gate) {}

 private:
  // Takes the place of the library's own handling and runs on a worker thread. It owns the socket,
  // so it closes it on every path, even when the gate refuses; a refused client gets no reply.
  bool process_and_close_socket(socket_t socket) override {
    const std::string address = AddressText(PeerOf(socket));
    bool hasServed = false;
    if (gate.Enter(socket, address)) {
      // Without this a read could block past the deadline, which is only kept by the poll in Wait.
      fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
      hasServed = Serve(socket);
      gate.Leave(socket, address);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return hasServed;
  }

  bool Serve(socket_t socket) {
    // Declared before the stream, which holds the bare pointer, so it is freed after it. A plain
    // server leaves it null, and LimitedStream takes that to mean no encryption.
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl(nullptr, SSL_free);
    if constexpr (std::is_same_v<Base, httplib::SSLServer>) {
      ssl.reset(SSL_new(this->ssl_context()));
      // SSL_set_fd does not hand over the socket: freeing the SSL leaves the descriptor open for
      // the caller to close.
      if (!ssl || SSL_set_fd(ssl.get(), socket) != 1) return false;
    }
    LimitedStream stream(socket, ssl.get(), gate.limits);
    if (!stream.Begin()) return false;
    bool isClosed = false;
    // The true tells the library to close after this reply, which holds each connection to one
    // request.
    const bool hasServed = this->process_request(stream, true, isClosed, nullptr);
    stream.End();
    return hasServed;
  }

  ConnectionGate& gate;
};

std::unique_ptr<httplib::Server> MakeServer(const Certificate& certificate, ConnectionGate& gate) {
  if (!certificate.IsGiven()) return std::make_unique<LimitedServer<httplib::Server>>(gate);
  auto server = std::make_unique<LimitedServer<httplib::SSLServer>>(gate, certificate.chain.c_str(),
                                                                    certificate.privateKey.c_str());
  // The library does not throw for a bad certificate but makes a server that cannot run, so this
  // has to be asked.
  if (!server->is_valid()) throw std::runtime_error("The certificate or its key cannot be used");
  return server;
}

void Refuse(Response& response, int status, std::string_view reason) {
  response.status = status;
  response.set_content(engine::Json::Object({{"error", reason}}).Dump(), kJson);
}

/// The library's limit holds only for a plain body whose length is announced.
Routing RefuseUnboundedBody(const Request& request, Response& response) {
  // Runs before routing for requests of any method, so even a GET needs a Content-Length here.
  if (request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
      !request.has_header("Content-Encoding")) {
    return Routing::Unhandled;
  }
  Refuse(response, HttpRefusal::BadRequest, "a plain body with its length is required");
  return Routing::Handled;
}

/// A web API's URL holds all that it needs, so it may have no body.
Routing RefuseAnyBody(const Request& request, Response& response) {
  // A Content-Length of 0 is let through, since clients may send it with an empty POST.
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
    // Both digits must lie within the text: "%4" at the end is refused. A bad first digit leaves
    // low at -1 too, so one check covers every case.
    const int high = at + 2 < text.size() ? HexDigit(text[at + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[at + 2]) : -1;
    if (low < 0) {
      throw HttpRefusal(HttpRefusal::BadRequest, "the address is not well formed");
    } else {
      // "%2F" gives 2 * 16 + 15 = 47, a slash. The loop's own step then passes the third
      // character.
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
  // Starts after the leading slash. "/api/a%2Fb" gives "api" and "a/b", and "/api/" gives "api"
  // and an empty segment, because start may equal the path's length.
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
    // The first "=" divides the pair, so "k=a=b" gives "a=b" for "k", and "y" alone gives an empty
    // value. Of two pairs with the same name, the later one wins.
    web.query.insert_or_assign(PercentDecoded(pair.substr(0, equals)),
                               equals == pair.npos ? "" : PercentDecoded(pair.substr(equals + 1)));
    // Drops the pair and its "&". After the last pair there is no "&", so the length is capped; a
    // larger one would be undefined.
    query.remove_prefix(std::min(end + 1, query.size()));
  }
  return web;
}

template <class Respond>
void Answer(Respond respond, Response& response) {
  try {
    // The reply is set only once the handler has returned, so a throw leaves nothing of it behind.
    response.set_content(respond(), kJson);
  } catch (const HttpRefusal& refusal) {
    Refuse(response, refusal.status, refusal.what());
  } catch (const engine::JsonError&) {
    Refuse(response, HttpRefusal::BadRequest, "the request is not of the expected form");
  } catch (const std::exception& error) {
    // Details of an unexpected failure go to the log, while the client gets a fixed text.
    engine::log::Error("A web request failed: {}", error.what());
    Refuse(response, 500, "the server failed");
  }
}

}  // namespace

HttpServer::HttpServer(platform::Endpoint local, const Certificate& certificate,
                       const HttpLimits& limits)
    : local(std::move(local)),
      isSecure(certificate.IsGiven()),
      gate(std::make_unique<ConnectionGate>(limits)),
      server(MakeServer(certificate, *gate)) {
  // The parameter has the member's name and has been moved from, so the member must be reached
  // through this.
  if (!isSecure && this->local.host != platform::kLoopbackHost) {
    engine::log::Warning("Without a certificate, web requests are served on loopback only.");
    this->local.host = platform::kLoopbackHost;
  }
}

HttpServer::HttpServer(platform::Endpoint local, const Certificate& certificate, Handler handler,
                       const HttpLimits& limits)
    : HttpServer(std::move(local), certificate, limits) {
  // The other constructor has finished by now, so if Listen throws, the destructor runs and stops
  // the gate and the server.
  Route(std::move(handler));
  Listen();
}

HttpServer::HttpServer(platform::Endpoint local, const Certificate& certificate, WebHandler handler,
                       const HttpLimits& limits)
    : HttpServer(std::move(local), certificate, limits) {
  Route(std::move(handler));
  Listen();
}

HttpServer::~HttpServer() {
  // Comes first: it wakes workers that wait on slow clients, which would otherwise hold up the end
  // of the worker pool until their deadlines.
  gate->Stop();
  server->stop();
}

std::string HttpServer::Url() const {
  return fmt::format("{}://{}/", isSecure ? "https" : "http", local.ToString());
}

void HttpServer::Route(Handler handler) {
  server->set_payload_max_length(kMaxBodyBytes);
  server->set_pre_routing_handler(RefuseUnboundedBody);
  // Takes paths of 1 to 64 lower-case letters, underscores and slashes after the first slash. The
  // mutex is shared through a pointer because the library keeps handlers as copyable functions,
  // and a mutex cannot be copied.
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
    // The URL is parsed inside Answer, so a malformed one becomes a refusal and not an exception
    // in the library.
    Answer([&] { return handler(WebRequestOf(request)); }, response);
  };
  // Both routes copy the same lambda and so share its mutex: a GET and a POST never run in the
  // handler together.
  server->Get("/api/.*", answer);
  server->Post("/api/.*", answer);
}

void HttpServer::Listen() {
  // The library takes ownership of the pool and deletes it when listening ends.
  server->new_task_queue = [this] { return new WorkerPool(gate->limits.connections); };
  server->set_tcp_nodelay(true);
  // By default a second server could share the port unnoticed.
  server->set_socket_options([](socket_t socket) {
    // SO_REUSEADDR lets a restarted server bind while old connections of the port still linger.
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });

  // Binding happens here and not on the listener thread, so a port in use makes the constructor
  // throw. For port 0 the system picks one.
  const int bound = local.port == 0
                        ? server->bind_to_any_port(local.host)
                        : (server->bind_to_port(local.host, local.port) ? local.port : -1);
  if (bound < 0) throw std::runtime_error("Cannot serve web requests on " + local.ToString());
  // Stores the port actually bound, which Url then shows.
  local.port = bound;

  listener = std::jthread([this] { server->listen_after_bind(); });
  // A stop that came before the thread got going would be missed.
  while (!server->is_running()) std::this_thread::yield();
}

}  // namespace backend
