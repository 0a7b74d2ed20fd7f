#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarvel::platform {

// Names and values in the order in which they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpFile {
  std::string field;
  std::string fileName;
  std::string content;
};

struct HttpRequest {
  enum class Method { Get, Post, Put };

  Method method = Method::Get;
  std::string url;
  HttpFields headers;
  // A POST sends `form` when it has fields: URL-encoded, or as multipart when there is a `file`. Otherwise `body`.
  HttpFields form;
  std::optional<HttpFile> file;
  std::string body;
};

struct HttpResponse {
  int status = 0;  // 0 when no complete answer came; `error` then says why.
  std::string body;
  std::string error;

  bool ok() const { return status >= 200 && status < 300; }
};

// Sends requests without blocking. Each is answered exactly once, from a later `poll`, never from inside `send`.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;
  virtual void send(HttpRequest request, Callback done) = 0;
  virtual void poll() = 0;  // Once a frame.
};

// The client that the game sends through. Whoever installs one owns and polls it; null removes it.
void setHttpClient(HttpClient* client);
// Without a client the request is dropped and never answered.
void sendHttp(HttpRequest request, HttpClient::Callback done);

// Percent-encoding of everything but letters, digits and "-._~". Unescaping also reads "+" as a space.
std::string urlEscape(std::string_view text);
std::string urlUnescape(std::string_view text);

}  // namespace quarvel::platform
