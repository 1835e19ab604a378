/*
 * Answers Get and Set from a map in memory while one thread talks to the keyring. That thread
 * first fetches the profile's secrets and merges them into the map, then sleeps until Set leaves
 * something in unwritten_ or Close asks it to end. One mutex guards the map, the queue and the
 * flags, and one condition variable announces every change of the flags and the queue. The mutex
 * is never held during a call to the keyring, so a stuck keyring does not block the callers.
 */
#include "platform/keyring.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <mutex>

#include "base/log.h"
#include "platform/memory_device.h"

namespace kw::platform {
namespace {

constexpr std::chrono::seconds kClosingLimit{1};

const SecretSchema kSchema{"kwclient.Credential",
                           SECRET_SCHEMA_NONE,
                           {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

TextsByKey FetchSecrets(const std::string& profile) {
    constexpr auto kEverything =
        SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
    g_autoptr(GError) error = nullptr;
    GList* items =
        secret_password_search_sync(&kSchema, kEverything, nullptr, &error, "profile", profile.c_str(), nullptr);
    // After a failure the list is empty, so the loop below does nothing and the caller goes on
    // with an empty map.
    if (error) LogWarning("No keyring, so the password is kept for this run only: {}", error->message);

    TextsByKey secrets;
    for (const GList* link = items; link; link = link->next) {
        auto* item = static_cast<SecretRetrievable*>(link->data);
        g_autoptr(GHashTable) attributes = secret_retrievable_get_attributes(item);
        // An item whose secret cannot be read leaves value null and is skipped below; the others
        // still load.
        g_autoptr(SecretValue) value = secret_retrievable_retrieve_secret_sync(item, nullptr, nullptr);
        const auto* key = static_cast<const char*>(g_hash_table_lookup(attributes, "key"));
        const char* secret = value ? secret_value_get_text(value) : nullptr;
        if (key && secret) secrets[key] = secret;
    }
    g_list_free_full(items, g_object_unref);
    return secrets;
}

void StoreSecret(const std::string& profile, const std::string& key, const std::string& secret) {
    g_autoptr(GError) error = nullptr;
    if (secret.empty()) {
        secret_password_clear_sync(&kSchema, nullptr, &error, "profile", profile.c_str(), "key", key.c_str(), nullptr);
    } else {
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "kwclient", secret.c_str(), nullptr, &error,
                                   "profile", profile.c_str(), "key", key.c_str(), nullptr);
    }
    if (error) LogWarning("The keyring did not take {}: {}", key, error->message);
}

}  // namespace

/// The copy in memory, and the loop that keeps the keyring in step with it.
class Keyring::Worker {
public:
    void Run(const std::string& profile) {
        TextsByKey stored = FetchSecrets(profile);
        std::unique_lock lock(mutex_);
        // A secret removed during the fetch stays removed too, since its key is in the map with an
        // empty text and merge does not replace a key that exists.
        secrets_.values.merge(stored);  // What was set meanwhile is newer, and stays.
        fetched_ = true;
        changed_.notify_all();
        while (true) {
            changed_.wait(lock, [this] { return closing_ || !unwritten_.empty(); });
            // Tests the queue and not closing_, so writes still waiting at closing time go out
            // before the loop ends.
            if (unwritten_.empty()) break;
            // Takes the whole queue at once. It is keyed, so several calls of Set for one key
            // before this point cost one write, of the last secret.
            const TextsByKey batch = std::exchange(unwritten_, {});
            // Set may add to the new queue while the batch is written. The next wait tests its
            // condition before sleeping, so such an entry is not missed.
            lock.unlock();
            for (const auto& [key, secret] : batch) StoreSecret(profile, key, secret);
            lock.lock();
        }
        // Set only after the last batch is written, which is what Close waits for.
        finished_ = true;
        changed_.notify_all();
    }

    bool WaitUntilFetched(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [this] { return fetched_; });
    }

    /// Whether the loop ended in time.
    bool Close() {
        std::unique_lock lock(mutex_);
        closing_ = true;
        changed_.notify_all();
        return changed_.wait_for(lock, kClosingLimit, [this] { return finished_; });
    }

    std::string Get(std::string_view key) {
        const std::scoped_lock lock(mutex_);
        return secrets_.GetString(key);
    }

    void Set(std::string_view key, std::string_view secret) {
        const std::scoped_lock lock(mutex_);
        secrets_.SetString(key, secret);
        // An empty secret is queued like any other, and StoreSecret turns it into a removal.
        // Entries set before the fetch is over wait here until the loop starts.
        unwritten_[std::string(key)] = secret;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    MemoryKeyStore secrets_;
    TextsByKey unwritten_;
    bool fetched_ = false;
    bool closing_ = false;
    bool finished_ = false;
};

// The thread gets its own copy of the shared pointer, so the worker lives on if the thread
// outlasts this object. The worker must be made first, as the thread starts at once.
Keyring::Keyring(std::string profile)
    : worker_(std::make_shared<Worker>()), thread_(&Worker::Run, worker_, std::move(profile)) {}

Keyring::~Keyring() {
    if (worker_->Close()) {
        // The loop has finished its writes by now, so this wait is short.
        thread_.join();
    } else {
        LogWarning("The keyring does not answer, so the password may not be saved");
        // Joining could block for good, and destroying a thread neither joined nor detached would
        // end the program.
        thread_.detach();
    }
}

bool Keyring::WaitUntilFetched(std::chrono::milliseconds limit) { return worker_->WaitUntilFetched(limit); }

std::string Keyring::Get(std::string_view key) { return worker_->Get(key); }

void Keyring::Set(std::string_view key, std::string_view secret) { worker_->Set(key, secret); }

}  // namespace kw::platform
