/*
 * Runs the friends area's reads and writes against a cloud and checks which ones its access rules
 * accept. Each test starts with Ana and Bia signed up, their codes claimed, and each in the
 * other's friend list; others join when needed. valueOf is used where a call must succeed,
 * isDenied where it must be refused. Refusals are paired with a similar write that passes, so that
 * a rule which refuses everything would fail as well. The tests are parameterised, and the last
 * line runs them on each cloud.
 */
#include <QJsonArray>
#include <QJsonDocument>

#include "cloud/CloudContract.h"

namespace solvira {
namespace {

using Write = DocumentWrite;

// These two fields serve both as a player's profile and as the entry in a friend's list, which is
// why the rules can compare one with the other.
QJsonObject entryOf(const Player& player) {
    return {{"PlayerName", player.name}, {"PlayerCode", player.code}};
}

// A valid message has exactly these fields: unread, and with the sender's own name and code. The
// forgeries below change one of them at a time.
QJsonObject stickerFrom(const Player& player) {
    return {{"From", player.name}, {"FromId", player.code}, {"IsRead", false}, {"StickerPath", "FriendMessages/1"}};
}

// Works on a copy, so the object passed in stays as it was. An existing field is replaced and a
// new one added.
QJsonObject with(QJsonObject fields, const QString& field, const QJsonValue& value) {
    fields[field] = value;
    return fields;
}

// The document is named after the code and holds the owner's uid, so a code can belong to one
// player only.
Write claim(const Player& player, const QString& code) {
    return Write::set("friend-codes/" + code, {{"uid", player.uid()}});
}

/// The friends area's use of the cloud: Ana and Bia are friends, and Eva is up to no good.
class AccessContract : public CloudContract {
protected:
    // The members below are initialised before this body runs, so both players have joined by now.
    AccessContract() { befriend(ana, bia); }

    Player& join(const QString& name) {
        Player& player = signUp(name);
        // Claim and profile go into one commit because each needs the other: a profile may not
        // carry a code its player has not claimed, and a claim with no profile using it is refused
        // as hoarding.
        valueOf(player.documents().commit(
            {claim(player, player.code), Write::set(player.profile(), with(entryOf(player), "Mensagens", "5"))}));
        // Both flags must exist from the start; friends and senders may only raise them, and the
        // owner lowers them.
        valueOf(
            player.documents().set(player.flags(), {{"FriendsNotification", false}, {"MessageNotification", false}}));
        return player;
    }

    /// False when they were friends already.
    bool befriend(Player& adder, const Player& added) {
        // Looks the player up by code, as only the code is known to the one who adds. at(0)
        // requires that the added player has joined.
        const Document found = valueOf(adder.documents().query({"user-details", "PlayerCode", added.code})).at(0);
        // The result is not used; the call requires that the adder may read the other's friend
        // list.
        valueOf(adder.documents().query({found.path + "/friends"}));
        const QString ownEntry = adder.friends() + "/" + added.code;
        // Friendship is stored twice, once in each list, and both entries are written together so
        // that neither side is left with half of it.
        const DocumentWrites entries{Write::set(ownEntry, found.fields),
                                     Write::set(found.path + "/friends/" + adder.code, entryOf(adder))};
        // The transaction reads the adder's own entry and writes nothing if it is there. An empty
        // set of writes makes the transaction return false.
        const auto unlessKnown = [&](const DocumentList& read) { return read[0].exists ? DocumentWrites() : entries; };
        if (!valueOf(adder.documents().runTransaction({ownEntry}, &owner, unlessKnown))) return false;
        // Refused when the flag is up already, which the game does not mind.
        outcome(adder.documents().merge("notifications/" + found.id(), {{"FriendsNotification", true}}));
        return true;
    }

    QObject owner;
    // Ana joins before Bia because members are initialised in the order of declaration. These are
    // references, so the players are owned elsewhere.
    Player& ana = join("Ana");
    Player& bia = join("Bia");
};

TEST_P(AccessContract, TwoPlayersExchangeAStickerThatArrivesByItself) {
    // Bia already has Ana in her list, through the mirror entry written when Ana added her.
    EXPECT_FALSE(befriend(bia, ana));
    DocumentList unread;
    // The callback replaces the list with the full current result each time. unread is declared
    // before the registration and therefore outlives it.
    const ListenerRegistration inbox =
        bia.documents().listen({bia.inbox(), "IsRead", false}, &owner, [&](const DocumentList& now) { unread = now; });

    const QString id = valueOf(ana.documents().add(bia.inbox(), stickerFrom(ana)));
    // The count drops from 5 to 4. It is a number here and a text in join, and the rules accept
    // both.
    valueOf(ana.documents().merge(ana.profile(), {{"Mensagens", 4}}));
    valueOf(ana.documents().merge(bia.flags(), {{"MessageNotification", true}}));
    // Nothing is queried again: the message has to reach Bia through the listener.
    runUntil(driver(), [&] { return !unread.isEmpty(); });
    EXPECT_EQ(unread, (DocumentList{{bia.inbox() + "/" + id, true, stickerFrom(ana)}}));
    // The first flag is still up from the fixture's befriending, the second was raised by the
    // sticker.
    EXPECT_EQ(valueOf(bia.documents().get(bia.flags())).fields,
              (QJsonObject{{"FriendsNotification", true}, {"MessageNotification", true}}));

    // Once read, the message no longer matches the listener's filter, so the list becomes empty
    // without the message being deleted.
    valueOf(bia.documents().update(unread[0].path, {{"IsRead", true}}));
    valueOf(bia.documents().merge(bia.flags(), {{"FriendsNotification", false}, {"MessageNotification", false}}));
    runUntil(driver(), [&] { return unread.isEmpty(); });
    valueOf(bia.documents().add(ana.inbox(), stickerFrom(bia)));

    // Ana may remove both entries, her own and the one about her in Bia's list. With her list
    // entry gone, Bia's next sticker is refused, though the same write passed just before.
    valueOf(ana.documents().remove(ana.friends() + "/" + bia.code));
    valueOf(ana.documents().remove(bia.friends() + "/" + ana.code));
    EXPECT_TRUE(isDenied(bia.documents().add(ana.inbox(), stickerFrom(bia))));
}

TEST_P(AccessContract, ForgedWritesAreRefused) {
    Player& eva = join("Eva");
    // Eva is a friend of Bia but not of Ana, so the forgeries cover both what a friend may not do
    // and what a stranger may not do.
    befriend(eva, bia);
    // This message is accepted, so the later attempts to edit or delete it concern a document that
    // exists and that Eva wrote herself.
    const QString sent = bia.inbox() + "/" + valueOf(eva.documents().add(bia.inbox(), stickerFrom(eva)));
    const QString fresh = bia.inbox() + "/new";
    // Each entry is a label and the writes of one commit; nothing is sent until the loop below.
    // Most writes differ from an accepted one in a single point, such as a name of 33 characters,
    // 6 stickers where a day has 5, or a path of 65 characters. Those with two writes check that a
    // valid one does not carry the other through.
    const std::pair<const char*, DocumentWrites> forgeries[] = {
        {"edit a profile", {Write::merge(ana.profile(), {{"PlayerName", "Eva"}})}},
        {"delete a profile", {Write::remove(ana.profile())}},
        {"wear another's code", {Write::merge(eva.profile(), entryOf(ana))}},
        {"steal the claim too", {claim(eva, ana.code), Write::merge(eva.profile(), entryOf(ana))}},
        {"free another's code", {Write::remove("friend-codes/" + ana.code)}},
        {"hoard a code", {claim(eva, "SPARE" + uniqueDigits)}},
        {"free a code in use", {Write::remove("friend-codes/" + eva.code)}},
        {"add a third party", {Write::set(bia.friends() + "/ZE000001", {{"PlayerCode", "ZE000001"}})}},
        {"overwrite an entry", {Write::set(bia.friends() + "/" + ana.code, entryOf(eva))}},
        {"remove an entry", {Write::remove(bia.friends() + "/" + ana.code)}},
        {"misname her entry", {Write::set(bia.friends() + "/" + eva.code, with(entryOf(eva), "PlayerName", "Ana"))}},
        {"send as Ana", {Write::set(fresh, stickerFrom(ana))}},
        {"send with Ana's name", {Write::set(fresh, with(stickerFrom(eva), "From", ana.name))}},
        {"send with Ana's code", {Write::set(fresh, with(stickerFrom(eva), "FromId", ana.code))}},
        {"send as read", {Write::set(fresh, with(stickerFrom(eva), "IsRead", true))}},
        {"send a number as sticker", {Write::set(fresh, with(stickerFrom(eva), "StickerPath", 1))}},
        {"send extra fields", {Write::set(fresh, with(stickerFrom(eva), "Coins", 99))}},
        {"send to a stranger", {Write::set(ana.inbox() + "/new", stickerFrom(eva))}},
        {"send herself one from Ana", {Write::set(eva.inbox() + "/new", stickerFrom(ana))}},
        {"edit a sent message", {Write::merge(sent, {{"IsRead", true}})}},
        {"take a message back", {Write::remove(sent)}},
        {"lower a flag", {Write::merge(bia.flags(), {{"FriendsNotification", false}})}},
        {"drop a flag", {Write::set(bia.flags(), {{"MessageNotification", true}})}},
        {"invent a flag", {Write::merge(bia.flags(), {{"Other", true}})}},
        {"delete the flags", {Write::remove(bia.flags())}},
        {"invent a collection", {Write::set("other/" + eva.uid(), {})}},
        {"hide behind a good write", {Write::merge(eva.profile(), {{"Mensagens", 0}}), Write::remove(ana.profile())}},
        {"wear another's older-list code", {Write::merge(eva.profile(), {{"playerFriendCode", ana.code}})}},
        {"wear an unclaimed older-list code",
         {Write::merge(eva.profile(), {{"playerFriendCode", "EVE" + uniqueDigits}})}},
        {"a long name", {Write::merge(eva.profile(), {{"PlayerName", QString(33, u'E')}})}},
        {"a long older-list name", {Write::merge(eva.profile(), {{"playerName", QString(33, u'E')}})}},
        {"a name that is no text", {Write::merge(eva.profile(), {{"PlayerName", 7}})}},
        {"more stickers than a day has", {Write::merge(eva.profile(), {{"Mensagens", 6}})}},
        {"a count that is no number", {Write::merge(eva.profile(), {{"Mensagens", "lots"}})}},
        {"a field of her own", {Write::merge(eva.profile(), {{"Coins", 1}})}},
        {"send a long sticker path", {Write::set(fresh, with(stickerFrom(eva), "StickerPath", QString(65, u'x')))}},
    };
    for (const auto& [what, writes] : forgeries) EXPECT_TRUE(isDenied(eva.documents().commit(writes))) << what;
    // The count would be 0 if the good half of the mixed commit had been applied. A refused commit
    // leaves nothing behind.
    EXPECT_EQ(valueOf(eva.documents().get(eva.profile())).fields.value("Mensagens"), "5");
    // Even the receiver may not change the sender. Marking the message as read, as in the test
    // above, is what she can do.
    EXPECT_TRUE(isDenied(bia.documents().update(sent, {{"From", ana.name}})));
}

TEST_P(AccessContract, ANameLeftLongByAnOlderClientIsPassedOnToNobody) {
    // Puts in place a profile that Bia could not write herself, since names of 33 characters are
    // refused already.
    publishDocument(bia.profile(), with(entryOf(bia), "PlayerName", QString(200, u'B')));
    // The sender's name matches the profile and is refused for its length alone.
    EXPECT_TRUE(isDenied(bia.documents().add(ana.inbox(), with(stickerFrom(bia), "From", QString(200, u'B')))));
    // The short name is refused as well, because it no longer matches the profile. So neither form
    // gets through until the profile itself is corrected.
    EXPECT_TRUE(isDenied(bia.documents().set(ana.friends() + "/" + bia.code, entryOf(bia))));
    EXPECT_TRUE(isDenied(
        bia.documents().set(ana.friends() + "/" + bia.code, with(entryOf(bia), "PlayerName", QString(200, u'B')))));
    // Shortening the name is allowed from this state, and the sticker then passes.
    valueOf(bia.documents().merge(bia.profile(), {{"PlayerName", "Bia"}}));
    valueOf(bia.documents().add(ana.inbox(), stickerFrom(bia)));
}

TEST_P(AccessContract, AFamilyTreeTakesOnlyShortTexts) {
    // Builds the smallest tree that carries the field: one person with one value, as compact JSON.
    const auto member = [](const char* field, const QJsonValue& value) {
        return QString::fromUtf8(QJsonDocument(QJsonObject{{"pessoas", QJsonArray{QJsonObject{{field, value}}}}})
                                     .toJson(QJsonDocument::Compact));
    };
    // A name of 61 characters, a name that is a number, a date of 11 characters and a weight of 13
    // digits are each refused. The name of 60 below passes, so that is the exact limit.
    for (const auto& [field, value] : {std::pair{"name", QJsonValue(QString(61, u'a'))},
                                       {"name", 7},
                                       {"data", "01/02/19999"},
                                       {"peso", QString(13, u'9')}}) {
        EXPECT_TRUE(isDenied(ana.cloud->realtime().setRawJson(ana.treeNode(), member(field, value)))) << field;
    }
    valueOf(ana.cloud->realtime().setRawJson(ana.treeNode(), member("name", QString(60, u'a'))));
    valueOf(ana.cloud->realtime().setRawJson(ana.treeNode(), member("data", "01/02/1950")));
}

TEST_P(AccessContract, NoWriteToAnothersPrivateDocumentTellsWhatItHolds) {
    Player& eva = join("Eva");
    // Ana and Eva both get the older list's fields, so a refusal cannot come from a profile that
    // lacks them.
    for (const Player* player : {&ana, &eva}) {
        valueOf(player->documents().merge(player->profile(),
                                          {{"playerName", player->name}, {"playerFriendCode", player->code}}));
    }
    const QString list = "friend-list/" + bia.uid();
    valueOf(bia.documents().set(list, {{"friends", QJsonArray()}}));
    // Gives the list a content worth guessing: Ana's entry.
    valueOf(ana.documents().arrayUnion(
        list, "friends",
        QJsonObject{{"playerName", ana.name}, {"playerFriendCode", ana.code}, {"playerUserId", ana.uid()}}));
    const QJsonObject flags = valueOf(bia.documents().get(bia.flags())).fields;
    const QJsonObject listed = valueOf(bia.documents().get(list)).fields;
    // The guesses below are right or wrong only relative to this state, so the test stops if it
    // differs.
    ASSERT_EQ(flags, (QJsonObject{{"FriendsNotification", true}, {"MessageNotification", false}}));

    // Right guesses and wrong ones fare alike.
    for (Player* guesser : {&ana, &eva}) {
        // Writing exactly what is stored changes nothing. If that were accepted while a different
        // value was refused, the answer would reveal the content; both must be denied.
        for (const QJsonObject& guess : {flags, QJsonObject{{"FriendsNotification", false}}}) {
            EXPECT_TRUE(isDenied(guesser->documents().set(bia.flags(), guess))) << guesser->name.toStdString();
        }
        // listed is the true content and the empty array a wrong one. Ana is refused too, although
        // her own entry is on the list.
        for (const QJsonObject& guess : {listed, QJsonObject{{"friends", QJsonArray()}}}) {
            EXPECT_TRUE(isDenied(guesser->documents().set(list, guess))) << guesser->name.toStdString();
        }
    }
    // Raising a flag that is up is refused, while raising one that is down passes, even from Eva,
    // who is not Bia's friend.
    EXPECT_TRUE(isDenied(eva.documents().merge(bia.flags(), {{"FriendsNotification", true}})));
    valueOf(eva.documents().merge(bia.flags(), {{"MessageNotification", true}}));
}

TEST_P(AccessContract, PrivateDataIsClosedToFriendsAndToTheSignedOut) {
    valueOf(ana.cloud->files().upload(ana.saveFile(), "save"));
    valueOf(ana.cloud->realtime().setRawJson(ana.treeNode(), R"({"saude": ["Diabetes"]})"));
    const Credential facebook = credentialOf(ana, provider::kFacebook, "AnaFace");
    valueOf(ana.auth().link(facebook));
    // The node is named after the id of the linked account and not after the player's uid, so
    // access to it depends on the link.
    const QString quiz = "quiz/" + facebook.userId;
    valueOf(ana.cloud->realtime().setRawJson(quiz, R"({"game_type": "quiz"})"));

    Player& nobody = install("Nobody");
    // Bia stands for a friend who is signed in, and the other player for an installation without a
    // sign-up.
    for (Player* other : {&bia, &nobody}) {
        SCOPED_TRACE(other->name.toStdString());
        EXPECT_TRUE(isDenied(other->documents().query({ana.inbox()})));
        EXPECT_TRUE(isDenied(other->documents().get(ana.flags())));
        EXPECT_TRUE(isDenied(other->documents().query({"notifications"})));
        EXPECT_TRUE(isDenied(other->cloud->files().download(ana.saveFile())));
        EXPECT_TRUE(isDenied(other->cloud->files().upload(ana.saveFile(), "forged")));
        EXPECT_TRUE(isDenied(other->cloud->files().remove(ana.saveFile())));
        // The last node is no player's own; it must be closed as a whole too.
        for (const QString& node : {ana.treeNode(), quiz, QString("savegame")}) {
            EXPECT_TRUE(isDenied(other->cloud->realtime().get(node)));
            EXPECT_TRUE(isDenied(other->cloud->realtime().remove(node)));
        }
        // The one shared value: readable even without signing in, but not writable by either.
        EXPECT_TRUE(outcome(other->cloud->realtime().get("latest_version")).ok());
        EXPECT_TRUE(isDenied(other->cloud->realtime().setRawJson("latest_version", R"("9.9")")));
    }
    EXPECT_TRUE(isDenied(nobody.documents().get(ana.profile())));
    // The same write is open to a signed-up stranger while the flag is down, so signing in is what
    // is missing here.
    EXPECT_TRUE(isDenied(nobody.documents().merge(ana.flags(), {{"MessageNotification", true}})));

    EXPECT_TRUE(valueOf(ana.cloud->realtime().get(quiz)).hasChildren());
    // Removal has to come before the unlinking, for afterwards Ana is denied the node like anyone
    // else.
    valueOf(ana.cloud->realtime().remove(quiz));
    valueOf(ana.auth().unlink(provider::kFacebook));
    EXPECT_TRUE(isDenied(ana.cloud->realtime().get(quiz)));
}

TEST_P(AccessContract, APlayerCanDeleteAllOfTheirData) {
    // Puts something of Ana's into the files, the realtime tree and her inbox, so that the
    // deletions below have something to delete.
    valueOf(ana.cloud->files().upload(ana.saveFile(), "save"));
    valueOf(ana.cloud->realtime().setRawJson(ana.treeNode(), R"({"isNew": false})"));
    valueOf(bia.documents().add(ana.inbox(), stickerFrom(bia)));

    // One commit: the profile is what proves that the mirror entry is hers.
    DocumentWrites removals{Write::remove(ana.profile()),
                            Write::remove("friend-codes/" + ana.code),
                            Write::remove(ana.flags()),
                            Write::remove("friend-list/" + ana.uid()),
                            Write::remove("friend-message/" + ana.uid()),
                            Write::remove(bia.friends() + "/" + ana.code)};
    // The entries of both collections are looked up and removed one by one, in the same commit as
    // the profile.
    for (const QString& collection : {ana.friends(), ana.inbox()}) {
        for (const Document& own : valueOf(ana.documents().query({collection}))) removals << Write::remove(own.path);
    }
    valueOf(ana.documents().commit(removals));
    valueOf(ana.cloud->files().remove(ana.saveFile()));
    valueOf(ana.cloud->realtime().remove(ana.treeNode()));

    // Her own two collections, Bia's entry about her, and the profile itself as found by its code.
    for (const Query& left : {Query{ana.friends()}, Query{ana.inbox()}, Query{bia.friends()},
                              Query{"user-details", "PlayerCode", ana.code}}) {
        EXPECT_TRUE(valueOf(ana.documents().query(left)).isEmpty()) << left.collection.toStdString();
    }
    // A second removal fails with NotFound, which shows that the file is gone. The tree node is
    // different: reading it succeeds and yields nothing.
    EXPECT_EQ(failureOf(ana.cloud->files().remove(ana.saveFile())), Code::NotFound);
    EXPECT_FALSE(valueOf(ana.cloud->realtime().get(ana.treeNode())).exists());
}

TEST_P(AccessContract, ThePrototypesListsTakeOnlyHonestAdditions) {
    const auto entry = [](const Player& player) {
        return QJsonObject{
            {"playerName", player.name}, {"playerFriendCode", player.code}, {"playerUserId", player.uid()}};
    };
    // friendName is Ana's own name, as the rules compare it with the sender.
    const QJsonObject message{
        {"message_id", "abcdefghijkl"}, {"friendName", "Ana"}, {"stickerPath", "FriendMessages/1"}, {"isRead", false}};
    const QString list = "friend-list/" + bia.uid();
    const QString messages = "friend-message/" + bia.uid();
    CloudDocuments& documents = ana.documents();
    // Ana needs these fields in her profile first, because her list entry has to agree with them.
    valueOf(documents.merge(ana.profile(), {{"playerName", ana.name}, {"playerFriendCode", ana.code}}));
    valueOf(bia.documents().set(list, {{"friends", QJsonArray{entry(bia)}}}));
    valueOf(bia.documents().set(messages, {{"messages", QJsonArray()}}));

    // Refused because Ana is not on Bia's list yet; the same message passes further down, once she
    // is.
    EXPECT_TRUE(isDenied(documents.arrayUnion(messages, "messages", message)));
    EXPECT_TRUE(isDenied(documents.arrayUnion(list, "friends", with(entry(ana), "playerName", "Eva"))));
    // Replacing the whole list would drop the entry already in it. Additions are accepted only
    // through arrayUnion.
    EXPECT_TRUE(isDenied(documents.set(list, {{"friends", QJsonArray{entry(ana)}}})));
    valueOf(documents.arrayUnion(list, "friends", entry(ana)));
    // The entry is there already, so this would change nothing, and it is refused like any other
    // write that adds no element.
    EXPECT_TRUE(isDenied(documents.arrayUnion(list, "friends", entry(ana))));
    EXPECT_TRUE(isDenied(documents.arrayUnion(messages, "messages", with(message, "friendName", "Eva"))));
    valueOf(documents.arrayUnion(messages, "messages", message));
    // Being allowed to add a message does not allow reading the others.
    EXPECT_TRUE(isDenied(documents.get(messages)));
    // Exactly one message: the two refused ones left no trace.
    EXPECT_EQ(valueOf(bia.documents().get(messages)).fields.value("messages"), QJsonArray{message});
}

// A TEST_P body does not run until its suite is instantiated with parameters, which happens here.
RUN_ON_EACH_CLOUD(AccessContract);

}  // namespace
}  // namespace solvira
