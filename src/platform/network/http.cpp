/*
 * Passes each request to one process-wide client pointer, and wraps libcurl's percent-encoding so
 * that its buffers are freed on every return.
 */
#include "platform/network/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace quarvel::platform {
namespace {

HttpClient* installedClient = nullptr;

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

}  // namespace

void setHttpClient(HttpClient* client) { installedClient = client; }

void sendHttp(HttpRequest request, HttpClient::Callback done) {
  if (installedClient) installedClient->send(std::move(request), std::move(done));
}

std::string urlEscape(std::string_view text) {
  if (text.empty()) return {};  // libcurl takes a length of 0 for "up to the terminator".
  const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

std::string urlUnescape(std::string_view text) {
  std::string spaced(text);
  // Done before decoding, so that an escaped plus survives: "a+b%2Bc" becomes "a b%2Bc" and then
  // "a b+c".
  std::ranges::replace(spaced, '+', ' ');
  int length = 0;
  const CurlText plain(curl_easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &length),
                       curl_free);
  // The length is needed because "%00" decodes to a zero byte, which would end a C string early.
  return plain ? std::string(plain.get(), length) : "";
}

}  // namespace quarvel::platform
