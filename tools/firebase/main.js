// Starts the peers, runs the command given as arguments, stops the peers and exits with the command's status.
const { spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

// Keeps firebase-tools from the user's configuration and from the network, and its files in one place.
const commandEnvironment = { ...process.env };
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'solvira-firebase-'));
Object.assign(process.env, { CI: 'true', NO_UPDATE_NOTIFIER: '1', XDG_CONFIG_HOME: scratch, TMPDIR: scratch });
process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.on(signal, () => process.exit(1));

const peers = require('./peers');

async function writeSettings() {
  const firestore = await peers.startFirestore();
  const auth = await peers.startAuth();
  const oauth = await peers.startOAuth();
  const addresses = {
    auth: `${auth}/identitytoolkit.googleapis.com`,
    token: `${auth}/securetoken.googleapis.com`,
    firestore,
    storage: await peers.startStorage(firestore),
    database: await peers.startDatabase(),
    googleAuthorize: `${oauth}/authorize`,
    googleToken: `${oauth}/token`,
    facebookAuthorize: `${oauth}/authorize`,
    facebookToken: `${oauth}/token`,
  };
  const cloud = {
    project: peers.PROJECT, apiKey: 'any', webClientId: 'google', facebookAppId: 'facebook', pollSeconds: 1, addresses,
  };
  const file = path.join(scratch, 'settings.json');
  fs.writeFileSync(file, JSON.stringify({ cloud }, null, 2));
  return file;
}

async function main([command, ...commandArguments]) {
  if (!command) throw new Error('no command was given');
  const env = { ...commandEnvironment, SOLVIRA_FIREBASE_SETTINGS: await writeSettings() };
  const child = spawn(command, commandArguments, { env, stdio: 'inherit' });
  process.on('exit', () => child.kill());
  const [status] = await once(child, 'exit');
  return status ?? 1;
}

main(process.argv.slice(2)).then(process.exit, (error) => {
  console.error(`The Firebase tests cannot run: ${error.message}`);
  process.exit(1);
});
