/*
 * Runs Apple sign-ins through an ISignInDialog and holds each answer in `_arrived` until Update
 * delivers it. SignIn and Reauthenticate both make a new nonce, start Ask and let its closures
 * fill the shared token fields. Everything is static, so there is one set of answers for the whole
 * process, and Use has to supply a dialog before a sign-in can start.
 */
#include "game/services/AppleAuth.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "game/services/KeyGenerator.h"

namespace AuthProviders {

namespace {

// A key that was never stored reads as an empty string.
std::string Stored(const char* key) {
    return engine::platform::KeyValueStore::Device().Get(key).value_or(std::string());
}

// The dialog's answer, held until the next pump.
engine::async::Task<> Ask(std::shared_ptr<ISignInDialog> dialog, SignInDialogRequest request,
                          std::function<void(std::function<void()>)> deliver,
                          std::function<void(const SignInDialogResult&)> succeeded,
                          std::function<void(const std::string&)> failed) {
    try {
        const SignInDialogResult result = co_await dialog->SignIn(std::move(request));
        // The closure holds copies of the handler and the result, because it runs after this
        // coroutine has finished.
        deliver([succeeded, result] { succeeded(result); });
    } catch (const engine::async::OperationCanceledException&) {
        deliver([failed] { failed("Canceled"); });
    } catch (const std::exception& failure) {
        const std::string message = failure.what();
        deliver([failed, message] { failed(message); });
    }
}

} // namespace

void AppleAuth::Use(std::shared_ptr<ISignInDialog> dialog) {
    _dialog = std::move(dialog);
    _initialized = false;
}

bool AppleAuth::Supported() {
    return _dialog && _dialog->Supported();
}

void AppleAuth::Init() {
    _initialized = Supported();
}

void AppleAuth::Update() {
    // The list is taken out before the loop, so an answer whose handler starts another sign-in can
    // add to `_arrived` without disturbing the iteration. Whatever is added meanwhile waits for
    // the next Update.
    std::vector<std::function<void()>> arrived = std::move(_arrived);
    _arrived.clear();
    for (const auto& deliver : arrived) {
        deliver();
    }
}

void AppleAuth::SignIn(const std::function<void()>& callback,
                       const std::function<void(const std::string&)>& onError) {
    auto fail = [onError](const std::string& message) {
        if (onError) {
            onError(message);
        }
    };
    if (!Supported()) {
        fail("Platform not supported");
        return;
    }
    // The dialog receives only the hashed nonce; the raw one stays here for the credential, so
    // that the service can match it to the token.
    rawNonce = KeyGenerator::GetUniqueKey(32);
    nonce = KeyGenerator::GenerateSHA256NonceFromRawNonce(rawNonce);
    Ask(
        _dialog, {false, nonce}, [](std::function<void()> work) { _arrived.push_back(std::move(work)); },
        [callback](const SignInDialogResult& result) {
            engine::platform::IKeyValueStore& store = engine::platform::KeyValueStore::Device();
            store.Set(UserIdKey, result.userId);
            store.Set(EmailKey, result.email);
            // Apple gives the full name only on the first authorization, so an empty one must not
            // overwrite the stored name.
            if (!result.fullName.empty()) {
                store.Set(UsernameKey, result.fullName);
            }
            // Token and code are set before the callback runs, since AccountAuth::SignInApple
            // builds its credential from them there.
            identityToken = result.idToken;
            authorizationCode = result.authorizationCode;
            if (callback) {
                callback();
            }
        },
        fail)
        .Forget();
}

engine::async::Task<bool> AppleAuth::Reauthenticate() {
    if (!Supported()) {
        co_return false;
    }
    rawNonce = KeyGenerator::GetUniqueKey(32);
    nonce = KeyGenerator::GenerateSHA256NonceFromRawNonce(rawNonce);
    // Both flags are cleared before the dialog starts; a value left from an earlier run would end
    // the wait below at once.
    _reauthFinished = false;
    _reauthFailed = false;
    Ask(
        _dialog, {true, nonce}, [](std::function<void()> work) { _arrived.push_back(std::move(work)); },
        [](const SignInDialogResult& result) {
            identityToken = result.idToken;
            authorizationCode = result.authorizationCode;
            _reauthFinished = true;
        },
        [](const std::string& error) {
            engine::core::Log::Error("Apple re-authentication failed: " + error);
            // A failure also counts as finished, otherwise the wait would never end.
            _reauthFinished = true;
            _reauthFailed = true;
        })
        .Forget();
    // The flag changes only inside a delivered answer, so Update must keep being called while this
    // waits.
    co_await engine::async::WaitUntil([] { return _reauthFinished; });
    co_return !_reauthFailed;
}

std::string AppleAuth::Username() {
    return Stored(UsernameKey);
}

std::string AppleAuth::Email() {
    return Stored(EmailKey);
}

} // namespace AuthProviders
