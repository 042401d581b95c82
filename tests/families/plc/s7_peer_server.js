// An independent controller for the PLC link tests: the S7 server that the node-snap7
// package builds from its own sources, on 127.0.0.1 at a free port, serving data block 0,
// the inputs and the outputs, 16 bytes each, with the contents given in hex.
//
//   node s7_peer_server.js serve DB0 PE PA
//     prints "ready PORT", then answers lines on standard input:
//       dump   ->  "db0=HEX pe=HEX pa=HEX"
//       quit   ->  stops the server and exits
//     and exits when standard input closes, or by itself after 15 minutes.
//   node s7_peer_server.js run DB0 PE PA -- COMMAND ARG...
//     runs COMMAND (every "@PORT@" in its arguments replaced by the port) with a 10-minute
//     bound, prints its output, then the dump line, and exits with its exit code.
//
// Both bounds only end what is broken (a test that left the server behind, a command that
// hangs), long after the slowest machine would have got there.
//
// Exit code 77 with a message on standard error when the server cannot be started.
'use strict';

const { spawnSync } = require('child_process');

let snap7;
try {
    snap7 = require('node-snap7');
} catch (e) {
    process.stderr.write('node-snap7 is not installed: ' + e.message + '\n');
    process.exit(77);
}

const args = process.argv.slice(2);
const mode = args[0];
if ((mode !== 'serve' && mode !== 'run') || args.length < 4) {
    process.stderr.write('usage: s7_peer_server.js serve|run DB0 PE PA [-- COMMAND ARG...]\n');
    process.exit(2);
}

function area(hex) {
    const b = Buffer.alloc(16);
    Buffer.from(hex, 'hex').copy(b, 0, 0, 16);
    return b;
}

const server = new snap7.S7Server();
const db0 = area(args[1]);
const pe = area(args[2]);
const pa = area(args[3]);
if (!server.RegisterArea(server.srvAreaDB, 0, db0) || !server.RegisterArea(server.srvAreaPE, pe) ||
    !server.RegisterArea(server.srvAreaPA, pa)) {
    process.stderr.write('the areas could not be registered\n');
    process.exit(77);
}

// A free port: a few tries at random in the dynamic range.
let port = 0;
for (let attempt = 0; attempt < 20 && port === 0; ++attempt) {
    const candidate = 20000 + Math.floor(Math.random() * 40000);
    server.SetParam(server.LocalPort, candidate);
    if (server.StartTo('127.0.0.1') !== false) port = candidate;
}
if (port === 0) {
    process.stderr.write('the server could not bind a port on 127.0.0.1\n');
    process.exit(77);
}

function dump() {
    return 'db0=' + server.GetArea(server.srvAreaDB, 0).toString('hex') + ' pe=' +
        server.GetArea(server.srvAreaPE).toString('hex') + ' pa=' + server.GetArea(server.srvAreaPA).toString('hex');
}

function finish(code) {
    server.Stop();
    process.exit(code);
}

if (mode === 'run') {
    const dash = args.indexOf('--');
    if (dash < 0 || dash + 1 >= args.length) {
        process.stderr.write('run needs -- COMMAND\n');
        finish(2);
    }
    const command = args.slice(dash + 1).map((a) => a.split('@PORT@').join(String(port)));
    const r = spawnSync(command[0], command.slice(1), { encoding: 'utf8', timeout: 600000 });
    process.stdout.write(r.stdout || '');
    process.stderr.write(r.stderr || '');
    process.stdout.write(dump() + '\n');
    finish(r.status === null ? 1 : r.status);
} else {
    process.stdout.write('ready ' + port + '\n');
    const timer = setTimeout(() => finish(0), 900000);
    let pending = '';
    process.stdin.setEncoding('utf8');
    process.stdin.on('data', (chunk) => {
        pending += chunk;
        let nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const line = pending.slice(0, nl).trim();
            pending = pending.slice(nl + 1);
            if (line === 'dump') process.stdout.write(dump() + '\n');
            if (line === 'quit') {
                clearTimeout(timer);
                finish(0);
            }
        }
    });
    process.stdin.on('end', () => finish(0));
}
