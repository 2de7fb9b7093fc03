/*
 * Runs the client against real servers on the loopback interface, while its timeouts follow a
 * virtual clock. Serving keeps a server listening on its own thread, and Identity makes the
 * certificate for the HTTPS case. Most tests go through Exchange, which sends a request, lets it
 * settle and collects the answer in one Poll. Handlers must be registered before Serving starts
 * the server.
 */
#include "platform/http/http_client.h"

#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/pem.h>

#include "support/temporary_folder.h"

namespace platform {
namespace {

using engine::TimeSpan;

/// Serves on a free loopback port while it lives.
class Serving {
 public:
  // The port is bound before the thread starts, so Url is right from the outset. Waiting for
  // is_running keeps a request, or an early stop, from overtaking the listening thread.
  explicit Serving(httplib::Server& server)
      : server(server),
        port(server.bind_to_any_port("127.0.0.1")),
        thread([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  // Stopping the server makes listen_after_bind return; only then can the join in the thread's
  // destructor, which runs after this body, come to an end.
  ~Serving() { server.stop(); }

  // Uses the name localhost, not the address, because the certificate test compares this name with
  // the one in the certificate.
  std::string Url(std::string_view path, std::string_view scheme = "http") const {
    return fmt::format("{}://localhost:{}{}", scheme, port, path);
  }

 private:
  httplib::Server& server;
  int port;
  // Declared last, so that it starts after the port is bound and is joined before the other
  // members go.
  std::jthread thread;
};

/// A self-signed certificate for one host name.
struct Identity {
  explicit Identity(const char* host) {
    X509* cert = certificate.get();
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    // Subject and issuer are the same name, which with the signature by its own key makes the
    // certificate self-signed. Signing comes last because the signature covers every field set
    // before it.
    X509_set_issuer_name(cert, X509_get_subject_name(cert));
    X509_set_pubkey(cert, key.get());
    X509_sign(cert, key.get(), EVP_sha256());
    // Freed at the end of the constructor, which closes the file, so the certificate is complete
    // on disk before a client is told to read it.
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(out.get(), cert);
  }

  test::TemporaryFolder folder;
  // Needs the folder above it to exist already, so the order of these two members matters.
  std::string file = folder.Path() / "certificate.pem";
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

class HttpClientTest : public testing::Test {
 protected:
  // Carries one request to its end. The answer must still be missing after Settle and be there
  // after a single Poll, so callers get their results only at a point in the frame they choose.
  HttpResponse Exchange(HttpRequest request) {
    const auto pending = client.Send(std::move(request));
    client.Settle();
    EXPECT_FALSE(*pending) << "A request may only end in Poll";
    client.Poll();
    return pending->value();
  }

  engine::VirtualClock clock;
  Faults faults;
  // Takes the clock and the faults by the time it is built, so both must be declared above it.
  HttpClient client{clock, faults};
  httplib::Server server;
};

TEST_F(HttpClientTest, DeliversBodiesAndStatusesAsTheyAre) {
  server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.status = 500;
    response.body = request.get_header_value("Content-Type") + request.body;
  });
  server.Get("/moved", [](const auto&, httplib::Response& reply) { reply.set_redirect("/echo"); });
  const Serving serving(server);

  // The zero byte would cut the body short if it were ever handled as a C string; the length makes
  // it arrive in many pieces.
  const std::string body = std::string("a\0b", 3) + std::string(2'000'000, 'x');
  const HttpResponse echo =
      Exchange({HttpRequest::Method::Post, serving.Url("/echo"), "application/json", body});
  EXPECT_EQ(echo.status, 500);
  EXPECT_TRUE(echo.body == "application/json" + body);
  // The echo puts the content type before the body, so an empty reply shows that no header was
  // made up for a request without one.
  EXPECT_EQ(Exchange({HttpRequest::Method::Post, serving.Url("/echo")}).body, "");
  // A redirect is handed to the caller and not followed: following it would not give 302.
  EXPECT_EQ(Exchange({.url = serving.Url("/moved")}).status, 302);
  // The path must go out as written. Were it shortened to /moved, the status would be 302.
  EXPECT_EQ(Exchange({.url = serving.Url("/other/../moved")}).status, 404);

  faults.http = true;
  EXPECT_EQ(Exchange({.url = serving.Url("/moved")}).status, 0);
}

TEST_F(HttpClientTest, RefusesAllButHttpsAndPlainHttpToThisMachine) {
  // The second host only begins like the loopback address, and in the third localhost is a user
  // name before the real host. A check of the URL's first characters would let both through.
  for (const char* url : {"http://192.0.2.1/", "http://127.0.0.1.invalid/",
                          "http://localhost@192.0.2.1/", "file:///etc/passwd"}) {
    EXPECT_THAT(Exchange({.url = url}).error, testing::StartsWith("Only https")) << url;
  }
  EXPECT_EQ(Exchange({.url = ""}).error, "Malformed URL");

  const HttpResponse nobodyThere = Exchange({.url = "http://127.0.0.1:1/secret"});
  EXPECT_EQ(nobodyThere.status, 0);
  EXPECT_EQ(nobodyThere.error, "Couldn't connect to server");
}

TEST_F(HttpClientTest, ASilentServerTimesOutWithoutHoldingUpFrames) {
  // Holds the handler until the end of the test. It must be fulfilled before serving is destroyed,
  // or the join would wait for a handler that never returns.
  std::promise<void> release;
  server.Get("/", [&](const auto&, auto&) { release.get_future().wait(); });
  const Serving serving(server);

  std::vector<int> statuses;
  client.Send({.url = serving.Url("/")},
              [&](const HttpResponse& response) { statuses.push_back(response.status); });
  for (int second = 0; second < 20; ++second) {
    // The check precedes the Poll of the same second. At 16 the polls at 0 to 15 s have given
    // nothing; at 17 the poll at 16 s has reported the timeout, and the count stays at one from
    // then on.
    EXPECT_EQ(statuses.size(), second > 16);
    client.Poll();
    clock.Advance(TimeSpan::FromSeconds(1));
  }
  EXPECT_THAT(statuses, testing::ElementsAre(0));
  release.set_value();
}

TEST_F(HttpClientTest, ACertificateMustBeTrustedAndNameTheHost) {
  for (const std::string host : {"localhost", "elsewhere"}) {
    const Identity identity(host.c_str());
    httplib::SSLServer secure(identity.certificate.get(), identity.key.get());
    const Serving serving(secure);
    const HttpRequest request{.url = serving.Url("/", "https")};

    client.TrustCertificates("");
    EXPECT_EQ(Exchange(request).status, 0);
    client.TrustCertificates(identity.file);
    // No handler is registered, so 404 proves that a whole exchange went through TLS. The
    // certificate for elsewhere is trusted too, but the URL names localhost, so it ends with
    // status 0.
    EXPECT_EQ(Exchange(request).status, host == "localhost" ? 404 : 0);
  }
}

}  // namespace
}  // namespace platform
