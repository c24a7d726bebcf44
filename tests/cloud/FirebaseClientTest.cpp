/*
 * Runs the Firebase client against a scripted local server and checks both what it makes of the
 * answers and what it sends. Tests queue answers by a piece of the request, make calls through the
 * cloud's interfaces, then read the recorded requests. For social sign-in, the fixture keeps the
 * parameters of the page that would have opened and plays the browser's return itself. The last
 * test goes through the launched game and its sheet instead.
 */
#include <QJsonArray>
#include <QNetworkReply>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>

#include "cloud/CloudAnalytics.h"
#include "cloud/CloudDocuments.h"
#include "cloud/CloudFiles.h"
#include "cloud/CloudTesting.h"
#include "cloud/RealtimeDatabase.h"
#include "cloud/RemoteConfig.h"
#include "cloud/Secrets.h"
#include "cloud/StubServer.h"
#include "cloud/firebase/FirebaseCloud.h"
#include "engine/text/Phrases.h"
#include "platform/Files.h"
#include "platform/headless/Headless.h"

namespace solvira {
namespace {

using namespace std::chrono_literals;

constexpr char kSave[] = "general/ana/savegame.json";
constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// Builds a token with an empty signature part. Its "sub" becomes the credential's userId, and its
// nonce is what the client compares with the one it sent.
QByteArray idTokenWith(const QString& nonce) {
    return "e30." + QJsonDocument(QJsonObject{{"sub", "42"}, {"nonce", nonce}}).toJson().toBase64(kBase64Url) + ".";
}

/// The Firebase client against a scripted server, with Ana signed in from an earlier run.
class FirebaseClientTest : public AwaitingTasks<AppTest> {
protected:
    FirebaseClientTest() {
        launch();
        const QString at = server.address();
        // Every service address leads to the stub server, so each request can be scripted and
        // inspected.
        config = {"demo", "key", "app", "bucket", "secret", at, at, at, at, at, at, at};
        config.oauthClients[provider::kGoogle] = {"google-client", {}, "https://google.example/auth", at + "/oauth"};
        // Apple gets no token address, unlike Google, because its token arrives with the browser's
        // return.
        config.oauthClients[provider::kApple] = {"apple-client", {}, "https://apple.example/auth"};
        start();
    }

    // Can be called again to imitate a new run: the folder and the session text stay, while
    // whatever the old cloud held in memory is lost.
    void start() {
        const auto open = [this](const QUrl& url) {
            // Holds the parameters of the latest page only, so a test that needs an older value
            // must copy it before the next signIn().
            asked = decodeForm(url.query(QUrl::FullyEncoded).toLatin1());
            return true;
        };
        cloud = std::make_unique<FirebaseCloud>(config, folder.path(), std::make_unique<SessionInMemory>(session),
                                                Browser{open, [] { return QString("Back to the game"); }});
        valueOf(cloud->checkDependencies());
    }

    // Queues one answer to a token renewal. Its refresh token is r2 while the session starts with
    // r1, so a test can see whether the new one was stored.
    void grantToken(const QByteArray& idToken, const QByteArray& seconds = "3600") {
        server.answer("/v1/token", 200,
                      R"({"id_token": ")" + idToken + R"(", "refresh_token": "r2", "expires_in": ")" + seconds + "\"}");
    }

    /// The browser's return from the social network; gives the status of the page that it is shown.
    int returnWith(const FormFields& fields) {
        return valueOf(browser->send({"GET", withQuery(asked["redirect_uri"], fields)})).status;
    }

    // This client stands for the browser, apart from the one inside the cloud, and gives up after
    // 30 s.
    void SetUp() override { browser.emplace(30s); }

    StubServer server;
    FirebaseConfig config;
    // Holds a refresh token but no id token, so a test that reaches files or documents has to call
    // grantToken() first.
    QString session = R"({"user": {"uid": "ana"}, "secret": "r1"})";
    QHash<QString, QString> asked;
    std::optional<Http> browser;
    std::unique_ptr<Cloud> cloud;
};

TEST_F(FirebaseClientTest, TokensAreRenewedWhenOldOrRejectedAndARevokedSessionEnds) {
    grantToken("short-lived", "60");
    grantToken("rejected");
    grantToken("good");
    // Answers are used in order. The two downloads side by side take the first two 200s, the third
    // download takes 401 and then 200, and the last 401 is for the download after that.
    for (const int status : {200, 200, 401, 200, 401}) server.answer("/v0/b/", status);
    const Task<QByteArray> alongside = cloud->files().download(kSave);
    valueOf(cloud->files().download(kSave));
    valueOf(alongside);
    // Both downloads needed a token at the same moment and had to share one renewal.
    EXPECT_EQ(server.requestsTo("/v1/token").size(), 1);
    // A token with 60 s left counts as old, so it is renewed first. The server rejects that one
    // with 401, and a second renewal brings the good one, with which the request is repeated.
    valueOf(cloud->files().download(kSave));
    EXPECT_TRUE(server.requestsTo("/v0/b/").last().head.contains("Firebase good"));
    EXPECT_TRUE(session.contains("r2"));

    // The 401 left over forces a renewal that the server cannot serve. Such a failure may pass, so
    // Ana stays signed in.
    server.answer("/v1/token", 503);
    EXPECT_EQ(failureOf(cloud->files().download(kSave)), Code::Unavailable);
    EXPECT_TRUE(cloud->auth().currentUser());
    // Here the refresh token itself is refused, which no retry can mend, so the session ends and
    // its stored text is emptied.
    server.answer("/v1/token", 400, R"({"error": {"message": "TOKEN_EXPIRED"}})");
    EXPECT_EQ(refusalOf(cloud->files().download(kSave)), AuthError::UserTokenExpired);
    EXPECT_FALSE(cloud->auth().currentUser());
    EXPECT_EQ(session, "");
}

TEST_F(FirebaseClientTest, ASaveMadeJustBeforeSigningOutGoesUpInItsOwnersName) {
    grantToken("anas-token");
    server.answer("/v0/b/", 200);
    const Task<Done> upload = cloud->files().upload(kSave, "save");
    // No frame has run since the upload began, so its token is still to come. The upload must keep
    // Ana's identity all the same.
    cloud->auth().signOut();
    valueOf(upload);
    EXPECT_TRUE(server.requestsTo("/v0/b/").at(0).head.contains("anas-token"));
    // The renewal finishes after the sign-out and must not write its new refresh token back into
    // the session.
    EXPECT_EQ(session, "");
}

TEST_F(FirebaseClientTest, SilenceRedirectionsAndNonsenseAreFailuresThatNameNoToken) {
    grantToken("secret-token");
    server.answer(".json", 307);
    // A success status is not enough: a network's own login page also answers 200, so the body has
    // to be what was asked for.
    server.answer(".json", 200, "<html>Sign in to this hotel's network</html>");
    server.answer(":runQuery", 200, "<html></html>");
    server.answer(":batchGet", 200, "[{}]");
    server.answer("accounts:signUp", 200);
    EXPECT_EQ(failureOf(cloud->realtime().get("savegame/ana")), Code::Internal);
    EXPECT_EQ(failureOf(cloud->realtime().get("savegame/ana")), Code::Internal);
    EXPECT_EQ(failureOf(cloud->documents().query({"user-details"})), Code::Internal);
    EXPECT_EQ(failureOf(cloud->documents().get("user-details/ana")), Code::Internal);
    EXPECT_EQ(failureOf(cloud->auth().createUser("ana@example.com", kPassword)), Code::Internal);
    // The redirection was reported as a failure and not followed, so the token never travelled to
    // another address.
    EXPECT_TRUE(server.requestsTo("/moved").isEmpty());

    Http impatient(100ms);
    // The address carries a token in its query, so the message may name the host alone.
    const CloudError silence = outcome(impatient.send({"GET", server.address() + "/x?auth=secret-token"})).error();
    EXPECT_EQ(silence.message, "No answer from 127.0.0.1 (time limit).");
}

TEST_F(FirebaseClientTest, OnlyVerifiedHttpsOrLoopbackIsSpokenTo) {
    // The second address begins like the loopback one but belongs to another host, so comparing
    // the start of the text would let it through.
    for (const char* address : {"http://example.com/", "http://127.0.0.1.example.com/", "file:///etc/passwd"}) {
        EXPECT_EQ(failureOf(browser->send({"GET", QUrl(address)})), Code::NotConfigured) << address;
    }

    const QString pem = folder.filePath("impostor.pem");
    QProcess openssl;
    // Makes a self-signed certificate, with key and certificate in one file. No authority vouches
    // for it, so the handshake must fail even on loopback. The test needs the openssl command and
    // fails without it.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-keyout", pem,
                              "-out", pem});
    ASSERT_TRUE(openssl.waitForFinished());
    QSslConfiguration tls;
    tls.setLocalCertificate(QSslCertificate(Files::read(pem).value()));
    tls.setPrivateKey(QSslKey(Files::read(pem).value(), QSsl::Rsa));
    ASSERT_FALSE(tls.localCertificate().isNull() || tls.privateKey().isNull());
    QSslServer impostor;
    impostor.setSslConfiguration(tls);
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));
    // A number, not a name: a test must not depend on the resolver.
    const QUrl url(QString("https://127.0.0.1:%1/").arg(impostor.serverPort()));
    EXPECT_EQ(outcome(browser->send({"GET", url})).error().message,
              "No answer from 127.0.0.1 (SslHandshakeFailedError).");
}

TEST_F(FirebaseClientTest, ATransactionIsRetriedOnConflictButNotForEver) {
    grantToken("token");
    // The first transaction takes 409 and 200, so it decides twice. The second takes the five
    // remaining 409s and then gives up, which brings the count to 2 + 5 = 7.
    for (const int status : {409, 200, 409, 409, 409, 409, 409}) server.answer(":commit", status);
    QObject owner;
    int decisions = 0;
    const auto decide = [&](const DocumentList&) {
        // Runs once per attempt, so a decision must bear being made again.
        ++decisions;
        return DocumentWrites{DocumentWrite::remove("user-details/ana")};
    };
    EXPECT_TRUE(valueOf(cloud->documents().runTransaction({}, &owner, decide)));
    EXPECT_EQ(decisions, 2);
    EXPECT_EQ(failureOf(cloud->documents().runTransaction({}, &owner, decide)), Code::Conflict);
    EXPECT_EQ(decisions, 7);
}

TEST_F(FirebaseClientTest, AQueryFetchesOnlyTheDocumentsThatAreNewOrChanged) {
    grantToken("token");
    const QString name = "projects/demo/databases/(default)/documents/user-details/ana/friends/";
    // Lists a name and an update time but no fields, as a query for names alone does. The last
    // entry has no document and must be skipped.
    const auto listing = [&](const QString& updated) {
        const QJsonArray results{
            QJsonObject{{"document", QJsonObject{{"name", name + "BIA1"}, {"updateTime", updated}}}},
            QJsonObject{{"done", true}}};
        return QJsonDocument(results).toJson();
    };
    const auto found = [&](const QString& updated, const QString& player) {
        const QJsonObject document{{"name", name + "BIA1"},
                                   {"updateTime", updated},
                                   {"fields", QJsonObject{{"PlayerName", QJsonObject{{"stringValue", player}}}}}};
        return QJsonDocument(QJsonArray{QJsonObject{{"found", document}}}).toJson();
    };
    // The update times 1, 1 and 2 make the document new, then unchanged, then changed, so only the
    // first and third queries need to fetch its fields.
    for (const char* updated : {"1", "1", "2"}) server.answer(":runQuery", 200, listing(updated));
    server.answer(":batchGet", 200, found("1", "Bia"));
    server.answer(":batchGet", 200, found("2", "Beatriz"));

    const Query friends{"user-details/ana/friends"};
    for (const char* player : {"Bia", "Bia", "Beatriz"}) {
        const DocumentList listed = valueOf(cloud->documents().query(friends));
        ASSERT_EQ(listed.size(), 1);
        // The second "Bia" comes from the copy kept by the client, as no answer was queued for it.
        EXPECT_EQ(listed[0].fields["PlayerName"], player);
    }
    EXPECT_EQ(server.requestsTo(":batchGet").size(), 2);
    EXPECT_TRUE(server.requestsTo(":runQuery").at(0).body.contains("__name__"));
}

TEST_F(FirebaseClientTest, TheRemoteConfigurationIsFetchedTwiceADayAtMostAndHeedsThrottling) {
    const QString fetch = "POST /v1/projects/demo/namespaces/firebase:fetch?key=key";
    server.answer(fetch, 200, R"({"state": "UPDATE", "entries": {"on": "True", "count": "12"}})");
    server.answer(fetch, 429);
    valueOf(cloud->remoteConfig().fetch(12h));
    // A new cloud on the same folder must remember the earlier fetch, so the next call is met from
    // the cache and sends nothing.
    start();
    valueOf(cloud->remoteConfig().fetch(12h));
    // With 0h the cache does not count. The first attempt receives 429, and the second must fail
    // without asking the server, which leaves two requests in all.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(failureOf(cloud->remoteConfig().fetch(0h)), Code::Throttled);
    // Being throttled must not discard the values fetched before it, which become readable only
    // now.
    cloud->remoteConfig().activate();

    EXPECT_TRUE(cloud->remoteConfig().getBool("on"));
    EXPECT_EQ(cloud->remoteConfig().getLong("count"), 12);
    const auto requests = server.requestsTo(fetch);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].body, requests[1].body) << "the installation keeps its id";
}

TEST_F(FirebaseClientTest, AnEventThatDidNotGetThroughGoesWithTheNext) {
    const QString collect = "POST /mp/collect?firebase_app_id=app&api_secret=secret";
    server.answer(collect, 503);
    server.answer(collect, 204, "");
    // The space at the end of the parameter's name is deliberate: it must be gone from what is
    // sent.
    cloud->analytics().logEvent({"game_start", {{"estimated_age ", "75"}}});
    // Lets the 503 arrive before the next event is logged, so that the second request has to carry
    // both events.
    cloud->awaitNetwork();
    cloud->analytics().logEvent({"game_quit", {}});
    cloud->awaitNetwork();

    const QJsonDocument sent = QJsonDocument::fromJson(server.requestsTo(collect).at(1).body);
    EXPECT_EQ(sent["app_instance_id"].toString().size(), 32);
    // The kept event comes before the new one, so the order in which they happened is preserved.
    EXPECT_EQ(RealtimeValue{sent["events"]}.rawJson(),
              R"([{"name":"game_start","params":{"estimated_age":"75"}},{"name":"game_quit","params":{}}])");
}

TEST_F(FirebaseClientTest, TheBrowsersAnswerMustFitStateVerifierAndNonce) {
    const Task<Credential> attempt = cloud->social().signIn(provider::kGoogle, "raw nonce");
    // The browser sees only the hash of the nonce; the raw one stays with the client.
    EXPECT_EQ(asked["nonce"], sha256("raw nonce").toHex());
    server.answer("/oauth", 200, R"({"id_token": ")" + idTokenWith(asked["nonce"]) + "\"}");
    // A wrong state is turned away with 400 but does not end the attempt, or anybody could spoil a
    // sign-in by guessing. The proper return after it still succeeds.
    EXPECT_EQ(returnWith({{"code", "planted"}, {"state", "guess"}}), 400);
    // The slash and the plus check the encoding both ways: a plus left as it is in a form would be
    // read as a space.
    EXPECT_EQ(returnWith({{"code", "a/b+c"}, {"state", asked["state"]}}), 200);
    EXPECT_EQ(valueOf(attempt).userId, "42");

    const auto redeemed = decodeForm(server.requestsTo("/oauth").at(0).body);
    EXPECT_EQ(redeemed["code"], "a/b+c");
    EXPECT_EQ(redeemed["redirect_uri"], asked["redirect_uri"]);
    // The page received only the hash of the verifier, and the verifier itself goes out when the
    // code is redeemed, which ties the two requests together.
    EXPECT_EQ(asked["code_challenge"], sha256(redeemed["code_verifier"]).toBase64(kBase64Url));

    // Copied now, because the next signIn() replaces what asked holds.
    const QString oldNonce = asked["nonce"];
    const Task<Credential> replayed = cloud->social().signIn(provider::kGoogle);
    // The state will be right but the token carries the previous attempt's nonce, so it has to be
    // refused as a replay.
    server.answer("/oauth", 200, R"({"id_token": ")" + idTokenWith(oldNonce) + "\"}");
    returnWith({{"code", "old"}, {"state", asked["state"]}});
    EXPECT_EQ(refusalOf(replayed), AuthError::InvalidCredential);

    const Task<Credential> declined = cloud->social().signIn(provider::kGoogle);
    returnWith({{"error", "access_denied"}, {"state", asked["state"]}});
    // Declining on the network's page counts as the player's own choice, the same as cancelling.
    EXPECT_EQ(failureOf(declined), Code::Cancelled);
}

TEST_F(FirebaseClientTest, ApplePostsItsTokenBack) {
    const Task<Credential> attempt = cloud->social().signIn(provider::kApple, "raw nonce");
    // The token comes in a posted form instead of the address, and no token request follows, so
    // the credential is built from these fields.
    valueOf(browser->fetch(HttpRequest::postForm(
        asked["redirect_uri"], {{"state", asked["state"]}, {"code", "c"}, {"id_token", idTokenWith(asked["nonce"])}})));
    const Credential credential = valueOf(attempt);
    EXPECT_EQ(credential.authorizationCode, "c");

    // A 200 that asks for confirmation has signed nobody in, and the client must report it as a
    // refusal.
    server.answer("accounts:signInWithIdp", 200, R"({"needConfirmation": true})");
    EXPECT_EQ(int(refusalOf(cloud->auth().signInWithCredential(credential))), 6);
    const QJsonDocument sent = QJsonDocument::fromJson(server.requestsTo("signInWithIdp").at(0).body);
    // Now the raw nonce is sent, so that the server can hash it and compare it with the one inside
    // the token.
    EXPECT_EQ(decodeForm(sent["postBody"].toString().toLatin1())["nonce"], "raw nonce");
}

// Launches nothing by itself, since its test has to write the settings file before the game
// starts.
class BrowserSheetTest : public AwaitingTasks<AppTest> {};

TEST_F(BrowserSheetTest, SaysWhenANetworkIsNotSetUpAndLetsThePlayerStopWaiting) {
    options.settingsFile = folder.filePath("settings.json");
    // Only Google's client id is given, so Facebook counts as not set up while Google can open its
    // page.
    Files::replace(options.settingsFile, R"({"cloud": {"project": "demo", "apiKey": "key", "webClientId": "id"}})");
    launch();
    SocialSignIn& social = service<Cloud>().social();

    EXPECT_EQ(failureOf(social.signIn(provider::kFacebook)), Code::NotConfigured);
    EXPECT_TRUE(driver().showsText(phrase("Nuvem/NaoConfigurado").arg("Facebook")));
    // The notice stays after the task has failed, so it is dismissed before the next sign-in opens
    // its own sheet.
    tapWhenReady("socialUnavailableOk");

    const Task<Credential> attempt = social.signIn(provider::kGoogle);
    // The headless platform records links instead of opening them, so nobody ever answers and the
    // player has to cancel.
    EXPECT_TRUE(service<Headless>().openedLinks.at(0).startsWith("https://accounts.google.com/"));
    tapWhenReady("socialCancel");
    EXPECT_EQ(failureOf(attempt), Code::Cancelled);
}

}  // namespace
}  // namespace solvira
