/*
 * Holds the clouds to one set of expectations about accounts, stored files, the realtime tree and
 * documents. The tests are parameterised, and the last line runs them on the clouds. Players sign
 * up or install, call a service and get back a task, which valueOf, failureOf or refusalOf turns
 * into a result to compare. Several tests start tasks without waiting for them, because the order
 * in which overlapping calls take effect is what they check.
 */
#include <QJsonArray>

#include "cloud/CloudContract.h"
#include "cloud/SocialSignIn.h"
#include "engine/Reachability.h"

namespace solvira {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ServicesContract : public CloudContract {};

TEST_P(ServicesContract, EmailRefusalsCarryThePublishedCodesAndKeepTheUser) {
    Player& ana = signUp("Ana");
    const QString uid = ana.uid();
    CloudAuth& auth = ana.auth();

    // The codes are compared as plain numbers, so renumbering the enum fails here even where code
    // that uses the names would still compile. The upper-case address must count as the one
    // already taken.
    EXPECT_EQ(int(refusalOf(auth.createUser(emailOf("Ana").toUpper(), kPassword))), 8);
    EXPECT_EQ(int(refusalOf(auth.createUser("ana at home", kPassword))), 11);
    EXPECT_EQ(int(refusalOf(auth.signInWithEmail(emailOf("Ana"), "' OR 1=1 --"))), 12);
    EXPECT_EQ(int(refusalOf(auth.signInWithEmail(emailOf("Nobody"), kPassword))), 14);
    EXPECT_EQ(int(refusalOf(auth.createUser(emailOf("Bia"), "12345"))), 23);
    EXPECT_EQ(int(refusalOf(auth.signInWithEmail(" ", kPassword))), 37);
    EXPECT_EQ(int(refusalOf(auth.signInWithEmail(emailOf("Ana"), ""))), 38);
    // None of the refused calls may sign Ana out or put another user in her place, not even those
    // that tried to create an account.
    EXPECT_EQ(ana.uid(), uid);
    EXPECT_TRUE(auth.currentUser()->findProvider(provider::kPassword));
}

TEST_P(ServicesContract, TheSignInSurvivesAnOfflineRestartUntilSignedOut) {
    Player& ana = signUp("Ana");
    // A copy, to compare with what the restarted install restores by itself.
    const CloudUser user = *ana.auth().currentUser();

    // Going offline before the restart means the user can only come from what the device kept. The
    // upload then shows that the restored sign-in works again once the network is back.
    service<Reachability>().setOnline(false);
    restart(ana);
    ASSERT_TRUE(ana.auth().currentUser());
    EXPECT_EQ(*ana.auth().currentUser(), user);
    EXPECT_EQ(failureOf(ana.cloud->files().upload(ana.saveFile(), "save")), Code::Unavailable);
    service<Reachability>().setOnline(true);
    valueOf(ana.cloud->files().upload(ana.saveFile(), "save"));

    int changes = 0;
    const Subscription counting = ana.auth().stateChanged.subscribe([&] { ++changes; });
    // Started but not awaited, so the sign-out on the next line overtakes it. The state change is
    // not reported inside signOut() but by the time the task has failed, and the cancelled sign-in
    // must add no second one.
    const Task<CloudUser> overtaken = ana.auth().signInWithEmail(emailOf("Ana"), kPassword);
    ana.auth().signOut();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(failureOf(overtaken), Code::Cancelled);
    EXPECT_EQ(changes, 1);
    // The sign-out has to be kept across a restart as well, or the old user would come back.
    restart(ana);
    EXPECT_FALSE(ana.auth().currentUser());
}

TEST_P(ServicesContract, NetworksLinkToOneAccountAndUnlink) {
    Player& ana = install("Ana");
    const Credential google = credentialOf(ana, provider::kGoogle, "Ana");
    const QString uid = valueOf(ana.auth().signInWithCredential(google)).uid;
    const Credential facebook = credentialOf(ana, provider::kFacebook, "AnaFace");
    const CloudUser linked = valueOf(ana.auth().link(facebook));
    EXPECT_EQ(linked.uid, uid);
    ASSERT_EQ(linked.providers.size(), 2);
    EXPECT_EQ(linked.findProvider(provider::kFacebook)->userId, facebook.userId);
    // The same credential is refused for two reasons: here Ana's own account already has that
    // network, while below, for Bia, it belongs to somebody else's account.
    EXPECT_EQ(refusalOf(ana.auth().link(facebook)), AuthError::ProviderAlreadyLinked);

    Player& bia = signUp("Bia");
    EXPECT_EQ(refusalOf(bia.auth().link(facebook)), AuthError::CredentialAlreadyInUse);
    EXPECT_EQ(failureOf(bia.auth().signInWithCredential({.providerId = provider::kGoogle, .idToken = "made-up"})),
              Code::Auth);
    // Signing in, unlike linking, is allowed with a network that belongs to another account: Bia's
    // install moves over to Ana's uid.
    EXPECT_EQ(valueOf(bia.auth().signInWithCredential(credentialOf(bia, provider::kFacebook, "AnaFace"))).uid, uid);

    EXPECT_FALSE(valueOf(ana.auth().unlink(provider::kFacebook)).findProvider(provider::kFacebook));
    EXPECT_EQ(ana.uid(), uid);
    // The first unlinking left Google in place, so the account and its uid stay, and a second one
    // finds nothing to remove.
    EXPECT_EQ(refusalOf(ana.auth().unlink(provider::kFacebook)), AuthError::NoSuchProvider);
}

TEST_P(ServicesContract, ASecondDeviceRestoresTheLastSaveAndTree) {
    Player& phone = signUp("Ana");
    // Before the first save, a missing file is a failure, but a missing node is a successful read
    // of something that does not exist.
    EXPECT_EQ(failureOf(phone.cloud->files().download(phone.saveFile())), Code::NotFound);
    EXPECT_FALSE(valueOf(phone.cloud->realtime().get(phone.treeNode())).exists());

    // Eleven bytes with a line break, a zero byte and a byte that is not valid UTF-8, repeated to
    // 330,000. Any handling as text on the way would change them. The upload four times as long
    // goes first, so that a slow first write landing after the second would show.
    const QByteArray save = QByteArray("{ \"a\" :\r\n\0\xff", 11).repeated(30'000);
    phone.cloud->files().upload(phone.saveFile(), save.repeated(4));
    phone.cloud->files().upload(phone.saveFile(), save);
    phone.cloud->realtime().setRawJson(
        phone.treeNode(), R"({"isNew": false, "pessoas": [{"id": 0, "name": "João", "saude": [], "pais": [1, 2]}]})");
    phone.cloud.reset();  // Quits without waiting.

    Player& tablet = install("Tablet");
    valueOf(tablet.auth().signInWithEmail(emailOf("Ana"), kPassword));
    // Both uploads were still unawaited when the phone's cloud was destroyed. They must arrive all
    // the same, with the later one winning.
    EXPECT_TRUE(valueOf(tablet.cloud->files().download(tablet.saveFile())) == save);
    // The tree drops empty arrays, so "saude" is gone from what comes back, while false and 0
    // stay.
    EXPECT_EQ(valueOf(tablet.cloud->realtime().get(tablet.treeNode())).rawJson(),
              R"({"isNew":false,"pessoas":[{"id":0,"name":"João","pais":[1,2]}]})");
    EXPECT_EQ(failureOf(tablet.cloud->realtime().setRawJson(tablet.treeNode(), "{broken")), Code::InvalidArgument);
}

TEST_P(ServicesContract, DocumentsKeepTheirTypesThroughEachKindOfWrite) {
    Player& ana = signUp("Ana");
    CloudDocuments& documents = ana.documents();
    // The id holds characters that mean something in a URL. Left unescaped, "?" or "#" would cut
    // the path short, and "%41" would be read as "A".
    const QString path = ana.friends() + "/é & ?#%41";
    EXPECT_FALSE(valueOf(documents.get(path)).exists);
    // An update needs an existing document and must not create one; set() does that.
    EXPECT_EQ(failureOf(documents.update(path, {{"a", 1}})), Code::NotFound);

    // The text "5" must not turn into a number, and 9,007,199,254,740,993 is 2^53 + 1, which a
    // double would round to a neighbour.
    QJsonObject fields{{"text", "5"},          {"whole", 9'007'199'254'740'993LL},
                       {"real", 2.5},          {"flag", false},
                       {"none", QJsonValue()}, {"map", QJsonObject{{"list", QJsonArray{1, "b"}}}},
                       {"list", QJsonArray()}};
    valueOf(documents.set(path, fields));
    // These writes are not awaited, yet the read below must see them all in order. The dot in
    // "map.dotted" is part of a plain key, not a step into "map". Adding x, y and x to the empty
    // list gives x, y, as a union skips what is already there.
    documents.merge(path, {{"map.dotted", 1}});
    documents.update(path, {{"text", 4}});
    for (const char* element : {"x", "y", "x"}) documents.arrayUnion(path, "list", element);
    fields["map.dotted"] = 1;
    fields["text"] = 4;
    fields["list"] = QJsonArray{"x", "y"};
    EXPECT_EQ(valueOf(documents.get(path)), (Document{path, true, fields}));

    // set() replaces the whole document, so the earlier fields vanish. Removing a document that is
    // already gone counts as success.
    valueOf(documents.set(path, {{"only", true}}));
    EXPECT_EQ(valueOf(documents.get(path)).fields.keys(), QStringList{"only"});
    valueOf(documents.remove(path));
    valueOf(documents.remove(path));
    EXPECT_FALSE(valueOf(documents.get(path)).exists);
}

TEST_P(ServicesContract, QueriesMatchByTypeAndComeInTheOrderOfTheIds) {
    Player& ana = signUp("Ana");
    CloudDocuments& documents = ana.documents();
    // Written as C, B, A, so that an answer in the order of writing cannot pass for one in the
    // order of the ids.
    valueOf(documents.commit({DocumentWrite::set(ana.friends() + "/C", {{"n", 5}}),
                              DocumentWrite::set(ana.friends() + "/B", {{"n", "5"}}),
                              DocumentWrite::set(ana.friends() + "/A", {{"n", 5}})}));
    const auto idsOf = [&](const Query& query) {
        QString ids;
        for (const Document& document : valueOf(documents.query(query))) ids += document.id();
        return ids;
    };
    EXPECT_EQ(idsOf({ana.friends()}), "ABC");
    // B holds the text "5", which does not match the number 5. The joined ids check the matches
    // and their order at once.
    EXPECT_EQ(idsOf({ana.friends(), "n", 5}), "AC");
    EXPECT_EQ(idsOf({ana.friends(), "missing", 5}), "");
}

TEST_P(ServicesContract, MalformedPathsGoNowhere) {
    Player& ana = signUp("Ana");
    // In turn a collection without an id, an empty id, a step upwards and no path at all. A query
    // is the reverse case and refuses the path of a document.
    for (const QString& path : {ana.friends(), ana.friends() + "/", ana.friends() + "/..", QString()}) {
        EXPECT_EQ(failureOf(ana.documents().set(path, {})), Code::InvalidArgument) << path.toStdString();
    }
    EXPECT_EQ(failureOf(ana.documents().query({ana.profile()})), Code::InvalidArgument);
    EXPECT_EQ(failureOf(ana.cloud->files().download("general/" + ana.uid() + "/..")), Code::InvalidArgument);
    EXPECT_EQ(failureOf(ana.cloud->realtime().get(ana.treeNode() + ".json#")), Code::InvalidArgument);
}

TEST_P(ServicesContract, CollidingTransactionsLoseNoUpdate) {
    Player& phone = signUp("Ana");
    Player& tablet = install("Tablet");
    valueOf(tablet.auth().signInWithEmail(emailOf("Ana"), kPassword));
    const QString path = phone.profile();
    // Works from the values it is handed, never from an earlier read, so running it again after a
    // collision subtracts from the current number.
    const auto spendOne = [&](const DocumentList& read) {
        return DocumentWrites{DocumentWrite::merge(path, {{"Mensagens", read[0].fields["Mensagens"].toInt() - 1}})};
    };
    valueOf(phone.documents().set(path, {{"Mensagens", 5}}));

    QObject owner;
    // Both transactions start before either is awaited, so both may read 5. Without a retry each
    // would write 4 and one message would be lost; with it the count goes from 5 to 4 to 3.
    const Task<bool> first = phone.documents().runTransaction({path}, &owner, spendOne);
    const Task<bool> second = tablet.documents().runTransaction({path}, &owner, spendOne);
    EXPECT_TRUE(valueOf(first));
    EXPECT_TRUE(valueOf(second));
    // A transaction that returns no writes ends with false and leaves the count alone.
    EXPECT_FALSE(valueOf(phone.documents().runTransaction({path}, &owner, [](auto&) { return DocumentWrites(); })));
    EXPECT_EQ(valueOf(phone.documents().get(path)).fields.value("Mensagens"), 3);
}

TEST_P(ServicesContract, ATransactionAlsoGuardsWhatItOnlyRead) {
    Player& ana = signUp("Ana");
    QObject owner;
    const QStringList seats{ana.friends() + "/A", ana.friends() + "/B"};
    const auto takeIfOtherIsFree = [&](int seat) {
        // Each transaction reads the other seat and writes its own, so the two never write the
        // same document. Comparing only written documents would let both through. The seat is
        // captured by value because the parameter is gone when this callback runs later.
        return ana.documents().runTransaction({seats[1 - seat]}, &owner, [&, seat](const DocumentList& other) {
            return other[0].exists ? DocumentWrites() : DocumentWrites{DocumentWrite::set(seats[seat], {})};
        });
    };
    const Task<bool> first = takeIfOtherIsFree(0);
    const Task<bool> second = takeIfOtherIsFree(1);
    EXPECT_NE(valueOf(first), valueOf(second));
    EXPECT_EQ(valueOf(ana.documents().query({ana.friends()})).size(), 1);
}

TEST_P(ServicesContract, AListenerReportsChangesOnlyAndOutlivesAnOutage) {
    Player& phone = signUp("Ana");
    Player& tablet = install("Tablet");
    valueOf(tablet.auth().signInWithEmail(emailOf("Ana"), kPassword));
    QObject owner;
    QList<qsizetype> sizes;
    ListenerRegistration listener =
        phone.documents().listen({phone.friends()}, &owner, [&](const DocumentList& all) { sizes << all.size(); });
    // The first report comes later, not from within listen(), and comes even for an empty
    // collection, with size 0.
    EXPECT_TRUE(sizes.isEmpty());
    runUntil(driver(), [&] { return sizes.size() == 1; });

    service<Reachability>().setOnline(false);
    // Waits until the listener has noticed the outage. Going back online sooner might test no
    // outage at all.
    runUntil(driver(), [&] { return driver().log().contains("Could not watch"); });
    service<Reachability>().setOnline(true);
    valueOf(tablet.documents().add(tablet.friends(), {}));
    runUntil(driver(), [&] { return sizes.size() == 2; });
    // Time for a surplus report to turn up: watching again after the outage must not repeat a list
    // already reported.
    driver().wait(3);

    listener.reset();
    // With this second document a report after the reset would add a 2 to the sizes.
    valueOf(phone.documents().add(phone.friends(), {}));
    valueOf(phone.documents().query({phone.friends()}));
    EXPECT_EQ(sizes, (QList<qsizetype>{0, 1}));
}

RUN_ON_EACH_CLOUD(ServicesContract);

}  // namespace
}  // namespace solvira
