// A match server on a third-party STOMP broker, with Node's own cipher: nothing here is shared with the client.
// It prints its port, answers every message on the game's topic, and ends when its input closes.
const crypto = require('node:crypto');
const http = require('node:http');
const StompServer = require('stomp-broker-js');

const key = Buffer.from(process.argv[2], 'base64');

function transform(cipher, bytes) {
    return Buffer.concat([cipher.update(bytes), cipher.final()]);
}

const encrypt = (text) => transform(crypto.createCipheriv('des-ede3', key, null), Buffer.from(text)).toString('base64');
const decrypt = (text) => transform(crypto.createDecipheriv('des-ede3', key, null), Buffer.from(text, 'base64')).toString();

const server = http.createServer();
const broker = new StompServer({ server, path: '/socket', heartbeat: [0, 0] });

function answer(gameId, heard) {
    const encryptedData = encrypt(JSON.stringify({ type: heard.type, heard }));
    broker.send(`/topic/public/${gameId}`, {}, JSON.stringify({ gameId, encryptedData }));
}

broker.subscribe('/app/chat.addUser', (body) => {
    const join = JSON.parse(body);
    answer(join.gameId, join);
});

broker.subscribe('/app/game.sendMessage', (body) => {
    const envelope = JSON.parse(body);
    answer(envelope.gameId, JSON.parse(decrypt(envelope.encryptedData)));
});

server.listen(0, '127.0.0.1', () => console.log(server.address().port));
process.stdin.on('end', () => process.exit()).resume();
