/*
 * Turns the game's sign-in, link, register and unlink calls into requests to the IAuthService and
 * their outcomes into callbacks, events and short texts. A Google, Apple or e-mail sign-in first
 * becomes an AuthCredential; AuthenticateWithCredential then links or signs in with it, and
 * SignedInAs announces the result. Attempt turns a thrown failure into an Outcome, so the callers
 * switch on a value and the failure's full text goes to the log. A task may outlive the
 * AccountAuth that started it, which is why the request methods copy `_alive` and look at it after
 * a wait, before they touch members or callbacks.
 */
#include "game/services/AccountAuth.h"

#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"
#include "game/services/AppleAuth.h"
#include "game/services/GoogleAuth.h"

#include <algorithm>
#include <cctype>

using engine::async::OperationCanceledException;
using engine::async::Task;
using engine::core::Log;

namespace {

std::string Lower(std::string text) {
    // tolower is undefined for negative values, so each char passes through unsigned char first;
    // bytes above 127 in a UTF-8 message would otherwise be negative where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Calling an empty std::function throws std::bad_function_call, and callers may leave `onError`
// empty, hence the test.
void Report(const AccountAuth::ErrorCallback& onError, const std::string& message) {
    if (onError) {
        onError(message);
    }
}

// NeedsReauthentication matters to AuthenticateWithCredential, which retries on it; the other
// switches let it fall into their default branch and treat it as a failure.
enum class Outcome { Succeeded, Canceled, NeedsReauthentication, Failed };

// What a finished request came to; the failure's text for the log.
Outcome OutcomeOf(const std::exception_ptr& failure, std::string& message) {
    // A null pointer means the request ended without throwing. It has to be handled before the
    // rethrow, which is undefined for a null exception_ptr.
    if (!failure) {
        return Outcome::Succeeded;
    }
    try {
        // Rethrowing is the way to sort a stored exception by type. The cancellation handler
        // stands first, so a cancellation is never read as a general failure, and it leaves
        // `message` as it was.
        std::rethrow_exception(failure);
    } catch (const OperationCanceledException&) {
        return Outcome::Canceled;
    } catch (const std::exception& error) {
        message = error.what();
        // The need for a new sign-in is recognised by the text alone, in any letter case: "Please
        // Reauthenticate first" gives NeedsReauthentication, "Network down" gives Failed. A
        // service that words it differently gets no retry.
        return Lower(message).find("reauthenticate") != std::string::npos ? Outcome::NeedsReauthentication
                                                                          : Outcome::Failed;
    } catch (...) {
        message = "unknown failure";
    }
    return Outcome::Failed;
}

// Awaits the request and tells what it came to, with the failure's text in `message`.
Task<Outcome> Attempt(Task<> request, std::string* message) {
    // The exception_ptr keeps the exception alive after the handler ends, so it can be classified
    // below in one place.
    std::exception_ptr failure;
    try {
        co_await std::move(request);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return OutcomeOf(failure, *message);
}

// The form for requests that return a value. `*result` is assigned only on success and keeps its
// earlier value otherwise. Both pointers must stay valid until the task ends; the callers pass
// locals of the coroutine that awaits it.
template <class T> Task<Outcome> Attempt(Task<T> request, T* result, std::string* message) {
    std::exception_ptr failure;
    try {
        *result = co_await std::move(request);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return OutcomeOf(failure, *message);
}

} // namespace

AccountAuth::AccountAuth(std::shared_ptr<IAuthService> service)
    : _service(std::move(service)), _alive(std::make_shared<bool>(true)) {
    // The providers must have been given their dialogs through Use before this point, because
    // Apple's Init looks at the dialog to see whether sign-in is supported.
    AuthProviders::GoogleAuth::Init();
    AuthProviders::AppleAuth::Init();
}

// The flag lives in its own shared allocation, so a task that resumes after this object is gone
// can still read it and stop.
AccountAuth::~AccountAuth() {
    *_alive = false;
}

bool AccountAuth::AppleSupported() const {
    return AuthProviders::AppleAuth::Supported();
}

std::string AccountAuth::AppleUsername() const {
    return AuthProviders::AppleAuth::Username();
}

// With google.com and apple.com linked, and neither being the service's own entry, the count is 2
// where Apple sign-in works and 1 elsewhere, so the answer is true only on the former.
bool AccountAuth::MultipleLinksPlatform() const {
    return CountLinks(AppleSupported()) > 1;
}

// `alreadySigned` has to be the state from before the request, since afterwards a user is signed
// in either way. The callback runs before the event, so the caller hears of the success ahead of
// the event's subscribers.
void AccountAuth::SignedInAs(bool alreadySigned, const Callback& callback) {
    if (const auto user = CurrentUser()) {
        Log::Info("User signed in successfully: " + user->displayName + " (" + user->userId + ")");
    }
    if (callback) {
        callback();
    }
    if (alreadySigned) {
        OnLink.Raise();
    } else {
        OnSignIn.Raise();
    }
}

Task<> AccountAuth::AuthenticateWithCredential(AuthCredential credential, Callback callback,
                                               ErrorCallback onError) {
    const std::shared_ptr<bool> alive = _alive;
    const bool alreadySigned = SignedIn();
    // The credential is captured by reference but lives in this coroutine's frame, and the service
    // takes it by value, so every retry sends the same one. The choice between linking and signing
    // in is fixed for all tries as well.
    auto request = [this, alreadySigned, &credential] {
        return alreadySigned ? _service->LinkWithCredential(credential)
                             : _service->SignInWithCredential(credential);
    };
    std::string message;
    // The first of at most four requests: this one and up to three repeats after a
    // re-authentication.
    Outcome outcome = co_await Attempt(request(), &message);
    // Linking needs a recent sign-in: sign in again with a linked provider, then ask once more.
    for (int tries = 0; *alive && outcome == Outcome::NeedsReauthentication && tries < 3; ++tries) {
        // Only Google and Apple can be asked again, so a user with just an e-mail link leaves the
        // loop at once. The last test comes after the wait, during which this object may have been
        // destroyed. Leaving here keeps NeedsReauthentication, which is reported as a failure
        // below.
        if (!(GoogleLinked() || AppleLinked()) || !co_await Reauthenticate() || !*alive) {
            break;
        }
        outcome = co_await Attempt(request(), &message);
    }
    if (!*alive) {
        co_return;
    }
    switch (outcome) {
    case Outcome::Succeeded:
        SignedInAs(alreadySigned, callback);
        break;
    case Outcome::Canceled:
        Report(onError, "AuthenticateWithCredential was canceled.");
        break;
    case Outcome::NeedsReauthentication:
    case Outcome::Failed:
        Log::Error("Signing in failed: " + message);
        // The profile screen tells the player when the identity belongs to another account, so that
        // answer keeps its own text.
        Report(onError,
               Lower(message).find("associated") != std::string::npos ? message : "Unexpected error");
        break;
    }
}

// Gets a fresh token from a linked provider and hands it to the service. Google is preferred when
// both are linked, and the result is false when neither is.
Task<bool> AccountAuth::Reauthenticate() {
    AuthCredential credential;
    try {
        if (GoogleLinked()) {
            const AuthProviders::GoogleUser user = co_await AuthProviders::GoogleAuth::Reauthenticate();
            credential.providerId = GoogleProviderId;
            credential.idToken = user.idToken;
        } else if (AppleLinked()) {
            if (!co_await AuthProviders::AppleAuth::Reauthenticate()) {
                co_return false;
            }
            // AppleAuth has just replaced its shared token, code and nonce, so they are copied
            // here before the next request is made.
            credential.providerId = AppleProviderId;
            credential.idToken = AuthProviders::AppleAuth::identityToken;
            credential.rawNonce = AuthProviders::AppleAuth::rawNonce;
            credential.authorizationCode = AuthProviders::AppleAuth::authorizationCode;
        } else {
            co_return false;
        }
        co_await _service->Reauthenticate(credential);
    } catch (const std::exception& failure) {
        Log::Error(std::string("Re-authentication failed: ") + failure.what());
        co_return false;
    }
    co_return true;
}

// Nobody awaits the task, so the outcome reaches the caller only through the two callbacks.
void AccountAuth::SignInGoogle(Callback callback, ErrorCallback onError, bool silently) {
    SignInGoogleAsync(silently, std::move(callback), std::move(onError)).Forget();
}

Task<> AccountAuth::SignInGoogleAsync(bool silently, Callback callback, ErrorCallback onError) {
    const std::shared_ptr<bool> alive = _alive;
    AuthProviders::GoogleUser user;
    std::string message;
    const Outcome outcome = co_await Attempt(AuthProviders::GoogleAuth::SignIn(silently), &user, &message);
    if (!*alive) {
        co_return;
    }
    switch (outcome) {
    case Outcome::Succeeded:
        // Success is the one case that goes on past the switch; the others report and return, as
        // `user` holds no token then.
        break;
    case Outcome::Canceled:
        Report(onError, "Canceled");
        co_return;
    default:
        Log::Error("Google sign-in failed: " + message);
        Report(onError, "Unexpected error");
        co_return;
    }
    AuthCredential credential;
    credential.providerId = GoogleProviderId;
    credential.idToken = user.idToken;
    co_await AuthenticateWithCredential(std::move(credential), std::move(callback), std::move(onError));
}

void AccountAuth::SignInApple(const Callback& callback, const ErrorCallback& onError) {
    const std::shared_ptr<bool> alive = _alive;
    // The answer may be delivered by a later AppleAuth::Update, after this object is gone, so the
    // handler carries its own copy of the flag. A failed dialog goes straight to `onError` with
    // AppleAuth's text.
    AuthProviders::AppleAuth::SignIn(
        [this, alive, callback, onError] {
            if (!*alive) {
                return;
            }
            AuthCredential credential;
            credential.providerId = AppleProviderId;
            credential.idToken = AuthProviders::AppleAuth::identityToken;
            credential.rawNonce = AuthProviders::AppleAuth::rawNonce;
            credential.authorizationCode = AuthProviders::AppleAuth::authorizationCode;
            // This is the stored name, so a sign-in whose answer carries no name still sends the
            // one kept from before.
            credential.displayName = AuthProviders::AppleAuth::Username();
            AuthenticateWithCredential(std::move(credential), callback, onError).Forget();
        },
        onError);
}

void AccountAuth::SignInEmail(const std::string& email, const std::string& password, Callback callback,
                              ErrorCallback onError) {
    AuthCredential credential;
    credential.providerId = EmailProviderId;
    credential.email = email;
    credential.password = password;
    AuthenticateWithCredential(std::move(credential), std::move(callback), std::move(onError)).Forget();
}

void AccountAuth::RegisterEmail(const std::string& email, const std::string& password, Callback callback,
                                ErrorCallback onError) {
    RegisterEmailAsync(email, password, std::move(callback), std::move(onError)).Forget();
}

// The strings are taken by value because the coroutine can run on after the caller's own strings
// are gone.
Task<> AccountAuth::RegisterEmailAsync(std::string email, std::string password, Callback callback,
                                       ErrorCallback onError) {
    const std::shared_ptr<bool> alive = _alive;
    const bool alreadySigned = SignedIn();
    std::string message;
    const Outcome outcome = co_await Attempt(_service->CreateUserWithEmail(email, password), &message);
    if (!*alive) {
        co_return;
    }
    switch (outcome) {
    case Outcome::Succeeded:
        if (const auto user = CurrentUser()) {
            Log::Info("User signed in successfully: " + user->displayName + " (" + user->userId + ")");
        }
        if (callback) {
            callback();
        }
        // When someone was signed in before, the callback alone tells of the success and no event
        // is raised.
        if (!alreadySigned) {
            OnSignIn.Raise();
        }
        break;
    case Outcome::Canceled:
        Report(onError, "RegisterEmail was canceled.");
        break;
    default:
        Log::Error("Registering an e-mail account failed: " + message);
        Report(onError, "Unexpected error");
        break;
    }
}

void AccountAuth::UnlinkGoogle(Callback callback, ErrorCallback onError) {
    UnlinkProvider(GoogleProviderId, std::move(callback), std::move(onError));
}

void AccountAuth::UnlinkApple(Callback callback, ErrorCallback onError) {
    UnlinkProvider(AppleProviderId, std::move(callback), std::move(onError));
}

void AccountAuth::UnlinkEmail(Callback callback, ErrorCallback onError) {
    UnlinkProvider(EmailProviderId, std::move(callback), std::move(onError));
}

void AccountAuth::UnlinkProvider(const std::string& provider, Callback callback, ErrorCallback onError) {
    if (!SignedIn()) {
        return;
    }
    UnlinkAsync(provider, std::move(callback), std::move(onError)).Forget();
}

// Success is told through the callback only; unlinking raises no event.
Task<> AccountAuth::UnlinkAsync(std::string provider, Callback callback, ErrorCallback onError) {
    const std::shared_ptr<bool> alive = _alive;
    std::string message;
    const Outcome outcome = co_await Attempt(_service->Unlink(provider), &message);
    if (!*alive) {
        co_return;
    }
    switch (outcome) {
    case Outcome::Succeeded:
        if (callback) {
            callback();
        }
        break;
    case Outcome::Canceled:
        Report(onError, "Canceled");
        break;
    default:
        Log::Error("Unlinking " + provider + " failed: " + message);
        Report(onError, "Unexpected error");
        break;
    }
}

void AccountAuth::SignOut() {
    AuthProviders::GoogleAuth::SignOut();
    _service->SignOut();
    // Raised last, after both the Google provider and the service were told to sign out, so
    // subscribers do not run ahead of them.
    OnSignOut.Raise();
}

// Does nothing when nobody is signed in, and gives the caller no result.
void AccountAuth::DeleteAccount() {
    if (SignedIn()) {
        _service->DeleteUser();
    }
}

// The id is compared exactly, letter case included, and the answer is false while nobody is signed
// in.
bool AccountAuth::HasProvider(const std::string& id) const {
    const auto user = _service->CurrentUser();
    return user &&
           std::find(user->providerIds.begin(), user->providerIds.end(), id) != user->providerIds.end();
}

int AccountAuth::CountLinks(bool countApple) const {
    const auto user = _service->CurrentUser();
    if (!user) {
        return 0;
    }
    const std::string own = Lower(_service->ServiceName());
    int count = 0;
    for (const std::string& provider : user->providerIds) {
        // The service's own entry is skipped whatever its letter case. For a list of the own
        // entry, google.com and apple.com the count is 2 with `countApple` and 1 without.
        if (Lower(provider) == own || (!countApple && provider == AppleProviderId)) {
            continue;
        }
        ++count;
    }
    return count;
}
