// The stand-ins for Firebase and the social networks. Each function starts one on a free loopback port and returns its
// address. firebase-tools is used through its internals, because its command line downloads further programs; that is
// why its version is pinned.
const { spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const http = require('node:http');
const net = require('node:net');
const path = require('node:path');
const { buffer } = require('node:stream/consumers');
const { setTimeout: sleep } = require('node:timers/promises');

const PROJECT = 'demo-solvira';
const HOST = '127.0.0.1';
const START_LIMIT_MS = 90_000;
const EMULATORS = 'firebase-tools/lib/emulator';

const addressOf = (port) => `http://${HOST}:${port}`;
const shippedRules = (name) => fs.readFileSync(path.join(__dirname, '../../firebase', name), 'utf8');

async function freePort() {
  const server = net.createServer().listen(0, HOST);
  await once(server, 'listening');
  const { port } = server.address();
  await once(server.close(), 'close');
  return port;
}

// Starts a program that ends with this one, and waits until it answers on its port.
async function startProgram(name, port, command, commandArguments) {
  const child = spawn(command, commandArguments, { stdio: 'ignore' });
  process.on('exit', () => child.kill('SIGKILL'));
  await once(child, 'spawn');
  for (const deadline = Date.now() + START_LIMIT_MS; child.exitCode === null && Date.now() < deadline;) {
    if (await fetch(addressOf(port)).catch(() => null)) return addressOf(port);
    await sleep(100);
  }
  throw new Error(`${name} did not start`);
}

async function loadRules(firestore, project, content) {
  const answer = await fetch(`${firestore}/emulator/v1/projects/${project}:securityRules`, {
    method: 'PUT',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ rules: { files: [{ content }] } }),
  });
  if (!answer.ok) throw new Error(`the rules for ${project} do not compile: ${await answer.text()}`);
}

async function startFirestore() {
  const port = await freePort();
  const address = await startProgram('the Firestore emulator', port, 'java', [
    '-Duser.language=en', '-XX:TieredStopAtLevel=1', '-cp', process.env.FIRESTORE_EMULATOR_JAR,
    'com.google.cloud.datastore.emulator.firestore.CloudFirestore', '--host', HOST, '--port', port,
  ]);
  await loadRules(address, PROJECT, shippedRules('firestore.rules'));
  return address;
}

async function startAuth() {
  const port = await freePort();
  const { AuthEmulator } = require(`${EMULATORS}/auth`);
  await new AuthEmulator({ projectId: PROJECT, host: HOST, port }).start();
  return addressOf(port);
}

// The Storage emulator's rules engine is a separate download. Storage and Firestore share one rules language, so the
// Firestore emulator judges instead, in a project where the document files/<path> stands for the file <path>.
async function storageJudge(firestore) {
  const project = `${PROJECT}-storage`;
  await loadRules(firestore, project, shippedRules('storage.rules')
    .replace('service firebase.storage', 'service cloud.firestore')
    .replace('match /b/{bucket}/o', 'match /databases/{database}/documents/files'));
  const verbs = { get: 'GET', create: 'PATCH', update: 'PATCH', delete: 'DELETE' };
  return async ({ method, path: objectPath, token }) => {
    const file = objectPath.replace(/^b\/[^/]+\/o\//, '').split('/').map(encodeURIComponent).join('/');
    const answer = await fetch(`${firestore}/v1/projects/${project}/databases/(default)/documents/files/${file}`, {
      method: verbs[method],
      headers: { 'Content-Type': 'application/json', ...(token && { Authorization: `Bearer ${token}` }) },
      body: verbs[method] === 'PATCH' ? '{}' : undefined,
    });
    return answer.ok || answer.status === 404;
  };
}

async function startStorage(firestore) {
  const permits = await storageJudge(firestore);
  const { StorageRulesRuntime, StorageRulesIssues } = require(`${EMULATORS}/storage/rules/runtime`);
  const issues = new StorageRulesIssues();
  const ruleset = { verify: async (request) => ({ issues, permitted: await permits(request) }) };
  StorageRulesRuntime.prototype.start = async () => {};
  StorageRulesRuntime.prototype.loadRuleset = async () => ({ issues, ruleset });

  const port = await freePort();
  const { StorageEmulator } = require(`${EMULATORS}/storage`);
  const { EmulatorRegistry } = require(`${EMULATORS}/registry`);
  const rules = { name: __filename, content: '' };
  await EmulatorRegistry.start(new StorageEmulator({ projectId: PROJECT, host: HOST, port, rules }));
  return addressOf(port);
}

function authOf(idToken) {
  if (!idToken) return null;
  const token = JSON.parse(Buffer.from(idToken.split('.')[1], 'base64url'));
  return { uid: token.sub, token };
}

// firebase-server keeps the data but ignores rules over REST, so a gate in front of it has targaryen apply them.
async function startDatabase() {
  const storePort = await freePort();
  const program = path.join(__dirname, 'node_modules/.bin/firebase-server');
  const store = await startProgram('firebase-server', storePort, program, ['-e', '-a', HOST, '-p', storePort]);
  const rules = require('targaryen').database(JSON.parse(shippedRules('database.rules.json')), null);

  const gate = http.createServer(async (request, response) => {
    const { method } = request;
    const url = new URL(request.url, store);
    const node = decodeURIComponent(url.pathname).replace(/\.json$/, '');
    const body = method === 'PUT' ? await buffer(request) : undefined;
    const player = rules.as(authOf(url.searchParams.get('auth')));
    const verdict = method === 'GET' ? player.read(node) : player.write(node, JSON.parse(body ?? 'null'));
    if (!verdict.allowed) return response.writeHead(401).end('{"error": "Permission denied"}');
    const answer = await fetch(url, { method, body });
    response.writeHead(answer.status).end(await answer.text());
  }).listen(0, HOST);
  await once(gate, 'listening');
  return addressOf(gate.address().port);
}

// Signs in at once whoever the login_hint of the authorization request names.
async function startOAuth() {
  const { OAuth2Server } = await import('oauth2-mock-server');
  const server = new OAuth2Server();
  const players = new Map();
  server.service.on('beforeAuthorizeRedirect', ({ url }, request) => {
    players.set(url.searchParams.get('code'), request.query.login_hint);
  });
  server.service.on('beforeTokenSigning', ({ payload }, request) => {
    const email = players.get(request.body.code) ?? 'player@example.com';
    Object.assign(payload, { email, sub: email.replace(/\W/g, '') });
  });
  await server.issuer.keys.generate('RS256');
  await server.start(0, HOST);
  return addressOf(server.address().port);
}

module.exports = { PROJECT, startFirestore, startAuth, startStorage, startDatabase, startOAuth };
