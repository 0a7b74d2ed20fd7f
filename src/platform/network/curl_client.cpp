/*
 * Runs HTTP requests side by side through libcurl's multi interface, on the thread that calls
 * `poll`. Sending only registers a transfer; `poll` has to be called again and again to move the
 * bytes, note the results and run the callbacks of ended transfers. Each transfer owns its
 * request, its reply and its handles, and stays at one address, since libcurl holds pointers into
 * it.
 */
#include "platform/network/curl_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <list>
#include <stdexcept>

namespace quarvel::platform {
namespace {

// Makes a release function part of the pointer's type, so no deleter has to be passed or stored. A
// null pointer is not released.
template <typename T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* owned) { release(owned); })>;

std::string encodeForm(const HttpFields& form) {
  std::string encoded;
  for (const auto& [name, value] : form) {
    if (!encoded.empty()) encoded += '&';
    encoded += urlEscape(name) + '=' + urlEscape(value);
  }
  return encoded;
}

// One request on its way, with everything that libcurl points into meanwhile.
class Transfer {
 public:
  // The handle joins the multi handle last, when all options are set. `this` is given to libcurl
  // here, so the object must not be moved or copied afterwards.
  Transfer(CURLM* multi, HttpRequest request, HttpClient::Callback done, const HttpLimits& limits)
      : multi_(multi), request_(std::move(request)), done_(std::move(done)), maxReplySize_(limits.maxReplySize) {
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Otherwise a time-out waits for a name lookup that hangs.
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    setHeaders();
    if (request_.method != HttpRequest::Method::Get) setBody();
    // A failed start is kept as a result, so the next `poll` reports it through the callback like
    // any other error.
    if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) result = CURLE_FAILED_INIT;
  }
  // libcurl wants a handle taken out of its multi handle before it is freed, which happens when
  // the members are destroyed.
  ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

  bool is(const CURL* easy) const { return easy == easy_.get(); }

  // Needs a result, and works once, because it moves the reply away. Only a failed transfer gives
  // an error text; a status such as 404 arrives as a reply with its body.
  void answer() {
    if (result != CURLE_OK) return done_({.error = curl_easy_strerror(*result)});
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    done_({.status = static_cast<int>(status), .body = std::move(reply_)});
  }

  std::optional<CURLcode> result;  // Nothing while it runs.

 private:
  template <typename Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  // Appending to an empty list returns a new head, so the pointer is given up for the call and
  // taken back from its result.
  void addHeader(const std::string& line) { headers_.reset(curl_slist_append(headers_.release(), line.c_str())); }

  void setHeaders() {
    addHeader("Expect:");  // Sends a large body without asking first.
    for (const auto& [name, value] : request_.headers) {
      // A ticket comes from a server, and must not be able to add lines of its own.
      if (value.find_first_of("\r\n") == std::string::npos) addHeader(fmt::format("{}: {}", name, value));
    }
    set(CURLOPT_HTTPHEADER, headers_.get());
  }

  void setBody() {
    if (request_.file) return setMultipartBody();
    // A form takes the place of any body in the request. The text is kept in `request_` because
    // libcurl does not copy what CURLOPT_POSTFIELDS points to.
    if (!request_.form.empty()) request_.body = encodeForm(request_.form);
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    set(CURLOPT_POSTFIELDS, request_.body.data());
    // The options above make it a POST; this changes just the method's name and leaves the body as
    // it is.
    if (request_.method == HttpRequest::Method::Put) set(CURLOPT_CUSTOMREQUEST, "PUT");
  }

  void setMultipartBody() {
    parts_.reset(curl_mime_init(easy_.get()));
    for (const auto& [name, value] : request_.form) addPart(name, value);
    curl_mimepart* file = addPart(request_.file->field, request_.file->content);
    curl_mime_filename(file, request_.file->fileName.c_str());
    curl_mime_type(file, "application/octet-stream");
    set(CURLOPT_MIMEPOST, parts_.get());
  }

  curl_mimepart* addPart(const std::string& name, const std::string& content) {
    curl_mimepart* part = curl_mime_addpart(parts_.get());
    curl_mime_name(part, name.c_str());
    // The explicit length lets the content hold zero bytes. libcurl makes its own copy.
    curl_mime_data(part, content.data(), content.size());
    return part;
  }

  // Taking fewer bytes than offered ends the transfer with an error.
  static std::size_t receive(char* data, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    // With a limit of 100 bytes and 90 received, a block of 20 is refused whole, and the transfer
    // ends as failed.
    if (self.reply_.size() + count > self.maxReplySize_) return 0;
    self.reply_.append(data, count);
    return count;
  }

  CURLM* multi_;
  HttpRequest request_;
  HttpClient::Callback done_;
  std::size_t maxReplySize_;
  std::string reply_;
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<curl_mime, curl_mime_free> parts_;
  // Declared last and so destroyed first, before the headers and parts that it points to.
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

class CurlClient : public HttpClient {
 public:
  explicit CurlClient(HttpLimits limits) : limits_(limits) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_.reset(curl_multi_init());
    if (!multi_) throw std::runtime_error("cannot start libcurl");
  }

  void send(HttpRequest request, Callback done) override {
    // Built in place in a list, whose elements keep their address when others come and go.
    transfers_.emplace_back(multi_.get(), std::move(request), std::move(done), limits_);
  }

  void poll() override {
    if (transfers_.empty()) return;
    int count = 0;
    // Does what can be done without waiting, then returns.
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
      for (Transfer& transfer : transfers_) {
        // The result is copied at once, because the message does not outlive the removal of its
        // handle.
        if (message->msg == CURLMSG_DONE && transfer.is(message->easy_handle)) transfer.result = message->data.result;
      }
    }
    // The callbacks may send again, so the ended transfers leave the list first.
    std::list<Transfer> ended;
    for (auto next = transfers_.begin(); next != transfers_.end();) {
      // `next` moves on before the splice, which carries the element, and any iterator to it, over
      // to the other list. The transfer itself is not moved in memory.
      const auto transfer = next++;
      if (transfer->result) ended.splice(ended.end(), transfers_, transfer);
    }
    // A request sent from a callback joins `transfers_` and gets its first turn at the next
    // `poll`.
    for (Transfer& transfer : ended) transfer.answer();
  }

 private:
  HttpLimits limits_;
  // Declared before the transfers, so that it is destroyed after them: their destructors still use
  // it.
  Owned<CURLM, curl_multi_cleanup> multi_;
  std::list<Transfer> transfers_;
};

}  // namespace

std::unique_ptr<HttpClient> makeCurlClient(HttpLimits limits) { return std::make_unique<CurlClient>(limits); }

}  // namespace quarvel::platform
