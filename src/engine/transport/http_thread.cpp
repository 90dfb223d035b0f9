/*
 * Runs HTTP transfers on one worker thread that drives a curl multi handle. `Submit` queues a
 * transfer under the mutex and wakes the worker, whose loop starts it, lets curl move the bytes
 * through `Receive` and `Progress`, and ends it in `Finish`. The mutex guards the queue and the
 * stop flag, while `active` belongs to the worker. Results go back through the `Transfer` itself,
 * and `done` is set after everything else.
 */
#include "engine/transport/http_thread.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/global.h"
#include "engine/scene/application.h"

namespace Engine::Http {
namespace {

class Thread {
public:
    Thread() : multi(curl_multi_init()), worker([this] { Run(); }) {}

    void Submit(std::shared_ptr<Transfer> transfer) {
        const std::lock_guard lock(mutex);
        added.push_back(std::move(transfer));
        // Of the multi functions only this one may be called from another thread. It ends the
        // worker's current poll, or the next one if none is running.
        curl_multi_wakeup(multi);
    }

    void Abort(const std::shared_ptr<Transfer>& transfer) {
        // Only a flag is set here. The worker sees it in `Receive`, in `Progress` or in its own
        // scan of `active`, and ends the transfer there.
        transfer->aborted = true;
        const std::lock_guard lock(mutex);
        curl_multi_wakeup(multi);
    }

    void Stop() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
            curl_multi_wakeup(multi);
        }
        worker.join();
    }

private:
    // What curl points into while a transfer runs. It must outlive the easy handle, since curl
    // copies neither the header list nor the error buffer; its `transfer` keeps the URL, the body
    // and the callback target alive too.
    struct Running {
        std::shared_ptr<Transfer> transfer;
        curl_slist* headers = nullptr;
        char error[CURL_ERROR_SIZE] = {};
    };

    // Called by curl with each piece of the body. Returning less than `count` makes curl fail the
    // transfer with a write error, so the flags set here are what tells `Finish` the real cause.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* user) {
        Transfer& transfer = *static_cast<Transfer*>(user);
        if (transfer.aborted) return 0;
        const std::string_view piece(bytes, count);
        if (transfer.file) {
            try {
                // An exception must not pass through curl's C code, so it is kept as text.
                transfer.file->Append(piece);
            } catch (const std::exception& error) {
                transfer.writeFailed = true;
                transfer.writeError = error.what();
                return 0;
            }
            transfer.hash.Append(piece);
        } else {
            // With a limit of 1000 and 900 bytes held, a piece of 100 is taken and one of 101
            // refuses the transfer.
            if (transfer.bodyLimit != 0 && transfer.data.size() + count > transfer.bodyLimit) {
                transfer.tooLarge = true;
                return 0;
            }
            transfer.data.append(piece);
        }
        transfer.received += count;
        return count;
    }

    static int Progress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
        auto& transfer = *static_cast<Transfer*>(user);
        // curl reports 0 until it knows the size, which leaves `expected` at its own "not known".
        if (total > 0) transfer.expected = std::uint64_t(total);
        return transfer.aborted ? 1 : 0;
    }

    void Start(std::shared_ptr<Transfer> transfer) {
        CURL* easy = curl_easy_init();
        auto running = std::make_unique<Running>();
        running->transfer = transfer;
        Transfer& t = *transfer;
        if (!t.savePath.empty()) {
            try {
                t.file = std::make_unique<Files::Writer>(t.savePath);
            } catch (const std::exception& error) {
                // The failure is only noted here; the handle is still set up so that `Finish` can
                // end this transfer like the others.
                t.writeFailed = true;
                t.writeError = error.what();
            }
        }
        curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        // Keeps curl from using signals for its timeouts, which is not sound in a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, t.stallSeconds);
        // There is no limit on the whole time. A transfer fails when it stays below one byte a
        // second for `stallSeconds`, so a slow but steady download may take hours.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, t.stallSeconds);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, running->error);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Progress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
        // A length that says more ends it before the body arrives, a body without one as it does.
        if (t.bodyLimit != 0 && t.savePath.empty()) {
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t.bodyLimit));
        }
        if (t.post) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.body.size()));
            // curl keeps this pointer and does not copy the body, so `t.body` must not change
            // until the transfer is done.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.body.data());
        }
        for (const auto& [name, value] : t.headers) {
            running->headers = curl_slist_append(running->headers, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, running->headers);
        if (t.writeFailed) {
            // The handle was never added to `multi` or `active`, so this goes straight to `Finish`
            // and not through `End`.
            Finish(easy, running.release(), CURLE_WRITE_ERROR);
            return;
        }
        curl_multi_add_handle(multi, easy);
        active[easy] = running.release();
    }

    // Takes ownership of `done`, turns curl's result into the fields the main thread reads, and
    // frees the handle.
    void Finish(CURL* easy, Running* done, CURLcode code) {
        const std::unique_ptr<Running> running(done);
        Transfer& t = *running->transfer;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &t.code);
        if (t.file) {
            // An error page must not replace the file at `savePath`: a 404 arrives with CURLE_OK
            // but is not committed.
            if (code == CURLE_OK && t.code < 400) {
                try {
                    t.file->Commit();
                } catch (const std::exception& error) {
                    t.writeFailed = true;
                    t.writeError = error.what();
                }
            }
            t.file.reset();
            t.digest = t.hash.Finish();
        } else {
            t.digest = Md5::Of(t.data);
        }
        if (code == CURLE_FILESIZE_EXCEEDED) t.tooLarge = true;
        // The order matters. A failed write or a body over the limit also comes with a curl error
        // code, whose general text would hide the cause.
        if (t.writeFailed) {
            t.connectionFailed = true;
            t.error = t.writeError;
        } else if (t.tooLarge) {
            t.connectionFailed = true;
            t.data.clear();
            t.data.shrink_to_fit();
            t.error = "the body is larger than " + std::to_string(t.bodyLimit) + " bytes";
        } else if (code != CURLE_OK) {
            t.connectionFailed = true;
            t.error = t.aborted                ? "aborted"
                      : running->error[0] != 0 ? running->error
                                               : curl_easy_strerror(code);
        } else if (t.code >= 400) {
            // The server did answer, so `connectionFailed` stays false and the body is kept.
            t.error = "HTTP " + std::to_string(t.code);
        }
        curl_slist_free_all(running->headers);
        curl_easy_cleanup(easy);
        // Must stay last: once this is set the main thread may read the plain fields, which have
        // no lock.
        t.done = true;
    }

    void Run() {
        while (true) {
            std::vector<std::shared_ptr<Transfer>> starting;
            {
                const std::lock_guard lock(mutex);
                if (stopping) break;
                starting.swap(added);
            }
            // Outside the lock, so that opening files does not hold up a caller of `Submit`.
            for (auto& transfer : starting) Start(std::move(transfer));
            int still = 0;
            curl_multi_perform(multi, &still);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                // Both values are read before `End` runs, because removing the handle invalidates
                // `message`.
                if (message->msg == CURLMSG_DONE) End(message->easy_handle, message->data.result);
            }
            // An aborted transfer ends through its write function, or here when nothing arrives.
            std::vector<CURL*> aborted;
            for (const auto& [easy, running] : active) {
                if (running->transfer->aborted) aborted.push_back(easy);
            }
            // Collected first, since `End` erases from the map that the loop above walks.
            for (CURL* easy : aborted) End(easy, CURLE_ABORTED_BY_CALLBACK);
            // Sockets and wakeups end the wait early; the time is only an upper bound.
            curl_multi_poll(multi, nullptr, 0, active.empty() ? 1000 : 100, nullptr);
        }
        while (!active.empty()) {
            active.begin()->second->transfer->aborted = true;
            End(active.begin()->first, CURLE_ABORTED_BY_CALLBACK);
        }
        curl_multi_cleanup(multi);
    }

    // Takes a running transfer out of `active` and `multi` before `Finish` frees its handle, as
    // curl requires. The handle must be in `active`.
    void End(CURL* easy, CURLcode code) {
        const auto found = active.find(easy);
        Running* running = found->second;
        active.erase(found);
        curl_multi_remove_handle(multi, easy);
        Finish(easy, running, code);
    }

    CURLM* const multi;
    std::mutex mutex;
    std::vector<std::shared_ptr<Transfer>> added;
    bool stopping = false;
    std::map<CURL*, Running*> active;
    // Declared last, so that the members `Run` uses exist before the thread starts.
    std::thread worker;
};

Thread& Shared() {
    static Thread* thread = nullptr;
    if (!thread) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        thread = new Thread();
        Application::AtShutdown([] {
            thread->Stop();
            delete std::exchange(thread, nullptr);
        });
    }
    return *thread;
}

}  // namespace

void Submit(const std::shared_ptr<Transfer>& transfer) {
    Shared().Submit(transfer);
}

void Abort(const std::shared_ptr<Transfer>& transfer) {
    Shared().Abort(transfer);
}

}  // namespace Engine::Http
