/*
 * Joins the broker to the matches. `Receive` finds the match by the envelope's `gameId`, reads the
 * message, checks its sender and hands it to `Match::Handle`. `Answer` goes the other way: it puts
 * together the message, the verdict and the state of the match, enciphers them with the match's
 * key and publishes them on the match's topic. Answers vary in form at random, from a generator
 * seeded by the world's options.
 */
#include "devserver/match/socket/Channel.h"

#include "devserver/core/Replies.h"
#include "devserver/core/World.h"
#include "devserver/match/run/RunJson.h"
#include "devserver/match/socket/Cipher.h"

namespace DevServer {
namespace {

constexpr auto JoinDestination = "/app/chat.addUser";
constexpr auto MessageDestination = "/app/game.sendMessage";

Message ReadJoin(const Json& body) {
    if (body.at("type") != "JOIN")
        throw Malformed("only JOIN goes to this destination");
    // `toInt` gives 0 for text that is no number, and `Receive` then checks that id like any
    // other. The move index stays 0, since `Apply` does not look at it for a join.
    return {MessageType::Join, body.at("sender").get<QString>().toInt()};
}

Message ReadEnciphered(const Json& envelope, const Run& run) {
    const auto plain = Decipher(envelope.at("encryptedData").get<QString>().toLatin1(), run.key);
    if (!plain)
        throw Malformed("the message is not enciphered with the match's key");
    const Json body = Parse(*plain);
    const auto name = body.at("type").get<QString>();
    const std::optional<MessageType> type = MessageTypeNamed(name);
    // The id inside the cipher must agree with the one that found the match, and a JOIN is taken
    // only at its own destination.
    if (!type || type == MessageType::Join || body.at("gameId") != run.id)
        throw Malformed(name + " is no message to this match");
    const Json& move = body.at("moveDto");
    return {*type, body.at("senderUserId").get<int>(), move.at("moveIndex").get<int>(),
            move.at("indices").get<std::vector<int>>(), body.at("content").get<QString>()};
}

} // namespace

Channel::Channel(World& world, std::function<Match*(int)> find)
    : _world(world), _find(std::move(find)), _broker(std::bind_front(&Channel::Receive, this)),
      _shapes(world.options.seed) {}

void Channel::Receive(const QString& destination, const QByteArray& body) {
    if (destination != JoinDestination && destination != MessageDestination)
        throw Malformed("nothing listens at " + destination);
    try {
        const Json json = Parse(body);
        Match* match = _find(json.at("gameId").get<int>());
        if (!match)
            throw NotFound("there is no such match");
        const Message message = destination == JoinDestination ? ReadJoin(json) : ReadEnciphered(json, match->State());
        // `Match::Apply` takes the sender's side for granted, and the exception it would throw is
        // not caught below.
        if (!match->SideOf(message.senderUserId))
            throw Malformed("the sender does not play in this match");
        match->Handle(message);
    } catch (const Json::exception& error) {
        // The broker catches only a `Refusal`, so a missing field or a wrong type has to become
        // one here.
        throw Malformed(error.what());
    }
}

void Channel::Answer(const Match& match, const Message& message, Verdict verdict) {
    const Run& run = match.State();
    const QString topic = "/topic/public/" + QString::number(run.id);
    if (!_broker.HasSubscribers(topic))
        return;
    // The rival mirrors any selection that it is shown.
    const std::vector<int> cells = verdict == Verdict::Success ? message.cells : std::vector<int>();
    Json answer = {{"type", WireName(message.type)},       {"errorCode", static_cast<int>(verdict)},
                   {"content", message.content},           {"sender", _world.Get(message.senderUserId).name},
                   {"senderUserId", message.senderUserId}, {"gameId", run.id}};
    answer["moveDto"] = {{"indices", cells}, {"gameId", run.id}, {"moveIndex", message.moveIndex}, {"ai", false}};
    // A real server may leave out who caused an answer, or send 0; only a chat line needs its sender.
    if (message.type != MessageType::SendEmoji && message.type != MessageType::SendChat) {
        // Form 1 drops the sender, 2 sends 0, and both 0 and 3 leave it alone, so about half of
        // these answers name it.
        if (const int form = std::uniform_int_distribution(0, 3)(_shapes); form == 1)
            answer.erase("senderUserId");
        else if (form == 2)
            answer["senderUserId"] = 0;
    }
    // `Match` answers after the message has taken effect, so this shows the new state; the history
    // is left out.
    answer["gameRunDto"] = RunJson(match, _world);
    // The key was told when the match began, and a real server need not repeat it.
    if (std::bernoulli_distribution()(_shapes))
        answer["gameRunDto"].erase("encryption_key");
    _broker.Publish(topic, Dump({{"gameId", run.id},
                                 {"encryptedData", Encipher(Dump(answer), run.key).toStdString()},
                                 {"message", ""},
                                 {"errorCode", ""}}));
}

} // namespace DevServer
