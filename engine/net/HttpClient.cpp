/*
 * Runs HTTP exchanges through one libcurl multi handle that a single worker thread drives. Send
 * wraps a request in a Job and queues it under a mutex; the worker's loop starts it, moves the
 * transfers along, repeats failed ones after a growing pause and calls the job's `done` with the
 * last response. That callback posts to the mailbox taken in Send, where the task gets its result.
 * Two counters follow a job: `unanswered` falls on the worker once the response is posted,
 * `_pending` when the posted callback runs.
 */
#include "engine/net/HttpClient.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WorkerResults.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <curl/curl.h>
#include <deque>
#include <mutex>
#include <thread>

namespace engine::net {

namespace {

using Clock = std::chrono::steady_clock;

// Constructed once, by the first Worker, so libcurl's global setup comes before any handle; the
// cleanup waits for the end of the process.
struct GlobalCurl {
    GlobalCurl() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~GlobalCurl() { curl_global_cleanup(); }
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

struct HttpClient::Worker {
    // A job stays in one heap allocation from Send to its end, because libcurl keeps raw pointers
    // to its body, header list and response buffers while it runs.
    struct Job {
        HttpRequest request;
        std::function<void(HttpResponse)> done; // called on the worker thread
        int attempt = 0;
        Clock::time_point due = Clock::now();
        // While running:
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        HttpResponse response;
    };

    std::mutex mutex;
    std::deque<std::unique_ptr<Job>> incoming;
    std::atomic<bool> stopping{false};
    std::atomic<int> unanswered{0}; // added and not yet handed to `done`
    CURLM* multi = nullptr;
    std::thread thread;

    Worker() {
        static GlobalCurl global;
        multi = curl_multi_init();
        thread = std::thread([this] { Run(); });
    }
    // The flag is set before the wakeup so that the loop sees it, and the thread is joined before
    // the multi handle it uses goes away. Jobs left over are dropped without a call to `done`.
    ~Worker() {
        stopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
    }

    void Add(std::unique_ptr<Job> job) {
        // Counted before the worker can see the job, so WaitIdle cannot find zero while it is
        // queued and the worker cannot count it down first.
        ++unanswered;
        {
            const std::lock_guard lock(mutex);
            incoming.push_back(std::move(job));
        }
        // The worker may be asleep in curl_multi_poll for up to a second; this is a multi call
        // libcurl allows from another thread.
        curl_multi_wakeup(multi);
    }

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        static_cast<std::string*>(user)->append(data, size * count);
        // Returning less than was given would make libcurl abort the transfer.
        return size * count;
    }
    static size_t HeaderLine(char* data, size_t size, size_t count, void* user) {
        auto* headers = static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
        const std::string line(data, size * count);
        const size_t colon = line.find(':');
        // The status line and the closing blank line normally have no colon and are skipped.
        // "Content-Type: text/html" with its line ending is kept as "content-type" and
        // "text/html".
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            const size_t first = value.find_first_not_of(" \t");
            const size_t last = value.find_last_not_of(" \t\r\n");
            value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
            headers->emplace_back(Lower(line.substr(0, colon)), value);
        }
        return size * count;
    }

    void Start(Job& job) {
        // A retry starts over with an empty response, or the failed try's body and headers would
        // stay in front of the new ones.
        job.response = {};
        job.easy = curl_easy_init();
        CURL* easy = job.easy;
        curl_easy_setopt(easy, CURLOPT_URL, job.request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, job.request.method.c_str());
        // libcurl does not copy these bytes, so the body must stay unchanged until Finish. POST,
        // PUT and PATCH come here even when it is empty, so that a zero length is sent.
        if (!job.request.body.empty() || job.request.method == "POST" || job.request.method == "PUT" ||
            job.request.method == "PATCH") {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job.request.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(job.request.body.size()));
        }
        if (job.request.method == "GET") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        job.headerList = nullptr;
        for (const auto& [name, value] : job.request.headers) {
            std::string line = name;
            line += ": ";
            line += value;
            job.headerList = curl_slist_append(job.headerList, line.c_str());
        }
        job.headerList = curl_slist_append(job.headerList, "Expect:"); // no 100-continue round trip
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job.headerList);
        // The default 15 s gives 15000 ms for the whole exchange and 10000 ms for connecting; a
        // limit of 4 s gives 4000 ms for both.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(job.request.timeoutSeconds * 1000.0));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(std::min(job.request.timeoutSeconds, 10.0) * 1000.0));
        // Keeps libcurl from using signals for its timeouts, which do not mix with threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::Write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job.response.body);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Worker::HeaderLine);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &job.response.headers);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_multi_add_handle(multi, easy);
    }

    // Records the outcome, then releases what Start made, so that the job can be started again.
    // The status has to be read before the handle is cleaned up, and the header list outlives the
    // handle that refers to it.
    void Finish(Job& job, CURLcode result) {
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
            job.response.status = static_cast<int>(status);
        } else {
            job.response.status = 0;
            job.response.error = curl_easy_strerror(result);
        }
        curl_multi_remove_handle(multi, job.easy);
        curl_easy_cleanup(job.easy);
        job.easy = nullptr;
        curl_slist_free_all(job.headerList);
        job.headerList = nullptr;
    }

    void Run() {
        std::vector<std::unique_ptr<Job>> running;
        std::vector<std::unique_ptr<Job>> waiting; // retries not yet due
        while (!stopping) {
            {
                // The lock covers just the move out of `incoming`, so Add does not wait for a
                // transfer or a callback.
                const std::lock_guard lock(mutex);
                while (!incoming.empty()) {
                    waiting.push_back(std::move(incoming.front()));
                    incoming.pop_front();
                }
            }
            const Clock::time_point now = Clock::now();
            for (auto it = waiting.begin(); it != waiting.end();) {
                // A new job's `due` is its creation time, so it starts on this pass; retries have
                // to wait for theirs.
                if ((*it)->due <= now) {
                    Start(**it);
                    running.push_back(std::move(*it));
                    it = waiting.erase(it);
                } else {
                    ++it;
                }
            }
            int active = 0;
            curl_multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) {
                    continue;
                }
                Job* job = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
                // `message` is no longer valid once Finish removes the handle, so the result is
                // passed by value and the message is not read again.
                Finish(*job, message->data.result);
                auto owned = std::find_if(running.begin(), running.end(),
                                          [job](const std::unique_ptr<Job>& j) { return j.get() == job; });
                std::unique_ptr<Job> done = std::move(*owned);
                running.erase(owned);
                const bool failed = done->response.status == 0 || done->response.status >= 500;
                if (failed && done->attempt < done->request.retries) {
                    // Waits 500 ms after the first failure (attempt 0) and 1000 ms after the
                    // second; the cap of 6 on the shift holds the pause at 32000 ms.
                    done->due = Clock::now() + std::chrono::milliseconds(500 << std::min(done->attempt, 6));
                    ++done->attempt;
                    waiting.push_back(std::move(done));
                } else {
                    // The response is handed over before the count falls, so when WaitIdle sees
                    // zero the answers are already posted.
                    done->done(std::move(done->response));
                    --unanswered;
                }
            }
            int waitMs = 1000;
            for (const auto& job : waiting) {
                const auto until =
                    std::chrono::duration_cast<std::chrono::milliseconds>(job->due - Clock::now()).count();
                // The sleep ends at the nearest retry: with two due in 300 ms and 700 ms, waitMs
                // goes from 1000 to 300 and stays there. An overdue one makes it 0.
                waitMs = std::clamp(static_cast<int>(until), 0, waitMs);
            }
            curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
        }
        for (auto& job : running) {
            curl_multi_remove_handle(multi, job->easy);
            curl_easy_cleanup(job->easy);
            curl_slist_free_all(job->headerList);
        }
    }
};

HttpClient::HttpClient() : _worker(std::make_shared<Worker>()), _pending(std::make_shared<int>(0)) {}

HttpClient::~HttpClient() = default;

int HttpClient::Pending() const {
    return *_pending;
}

bool HttpClient::WaitIdle(double seconds) const {
    const auto until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // The count is tested before the clock, so an idle worker gives true even for zero seconds.
    while (_worker->unanswered > 0) {
        if (Clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

async::Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    async::TaskCompletionSource<HttpResponse> source;
    std::shared_ptr<async::WorkerResults::Mailbox> mailbox = async::WorkerResults::Current().GetMailbox();
    // Held weakly, so an answer delivered after the client is gone skips the count instead of
    // touching freed memory.
    std::weak_ptr<int> pending = _pending;
    ++*_pending;
    auto job = std::make_unique<Worker::Job>();
    job->request = std::move(request);
    job->done = [mailbox, source, pending](HttpResponse response) {
        mailbox->Post([source, pending, response = std::move(response)]() mutable {
            if (auto count = pending.lock()) {
                --*count;
            }
            source.SetResult(std::move(response));
        });
    };
    _worker->Add(std::move(job));
    return source.GetTask();
}

std::string HttpClient::Escape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so the shift gives an index from 0 to 15. A "/" is 0x2F and becomes "%2F"; a space
    // becomes "%20".
    for (const unsigned char c : text) {
        if (std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace engine::net
