// Loopback stand-ins for the analytics tests. One process runs a stream server (kinesalite) and a front server that
// serves the configuration, the region pings and the identity calls, checks the signature of every stream request
// against the credentials it handed out, forwards it to the stream server and injects the faults a test asks for.
// Both listen on free loopback ports, which the first line of standard output gives as JSON.
'use strict';

const http = require('http');
const crypto = require('crypto');
const aws4 = require('aws4');
const kinesalite = require('kinesalite');

const STREAM = 'events';
const REGION = 'test-region-1';
const POOL = REGION + ':pool';

const state = {
    credentials: new Map(),  // access key -> {secret, token, expiration}
    faults: {configFailures: 0, outages: 0, streamFailures: 0, throttles: 0, reject: [], stall: false, ttl: 3600,
             expireAll: false, deadRegionFirst: false},
    counts: {config: 0, pings: 0, getId: 0, credentials: 0, stream: 0, badSignature: 0, expired: 0},
};

function read(request) {
    return new Promise(resolve => {
        const chunks = [];
        request.on('data', chunk => chunks.push(chunk));
        request.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
    });
}

function send(response, status, body, type = 'application/x-amz-json-1.1') {
    response.writeHead(status, {'Content-Type': type});
    response.end(typeof body === 'string' ? body : JSON.stringify(body));
}

function callStream(port, target, body) {
    // The stream server looks at the shape of the signature only; this one is checked above.
    const request = aws4.sign({host: '127.0.0.1:' + port, path: '/', method: 'POST', service: 'kinesis',
                               region: REGION, body: JSON.stringify(body),
                               headers: {'Content-Type': 'application/x-amz-json-1.1',
                                         'X-Amz-Target': 'Kinesis_20131202.' + target}},
                              {accessKeyId: 'front', secretAccessKey: 'front'});
    return new Promise((resolve, reject) => {
        const call = http.request({host: '127.0.0.1', port, path: '/', method: 'POST', headers: request.headers},
                                  answer => read(answer).then(text => resolve({status: answer.statusCode, text})));
        call.on('error', reject);
        call.end(request.body);
    });
}

/// Null when the request carries a valid signature by live credentials, else the error to answer.
function checkSignature(request, body) {
    const authorization = request.headers.authorization || '';
    const match = /Credential=([^/]+)\/\d{8}\/([^/]+)\/([^/]+)\/aws4_request, SignedHeaders=([^,]+), Signature=(\w+)/
                      .exec(authorization);
    if (!match) return {status: 400, type: 'MissingAuthenticationTokenException'};
    const [, accessKey, region, service, signedHeaders] = match;
    const issued = state.credentials.get(accessKey);
    if (!issued) return {status: 400, type: 'UnrecognizedClientException'};
    const names = signedHeaders.split(';');
    if (!names.includes('x-amz-security-token') || request.headers['x-amz-security-token'] !== issued.token) {
        return {status: 400, type: 'UnrecognizedClientException'};
    }
    if (state.faults.expireAll || issued.expiration < Date.now() / 1000) {
        state.counts.expired++;
        return {status: 400, type: 'ExpiredTokenException'};
    }
    const headers = {};
    for (const name of names) headers[name] = request.headers[name];
    // Signed at the moment the request names, not at the moment it is checked, which may be a second later.
    const signer = new aws4.RequestSigner({host: request.headers.host, path: request.url, method: request.method,
                                           service, region, body, headers, doNotModifyHeaders: true},
                                          {accessKeyId: accessKey, secretAccessKey: issued.secret,
                                           sessionToken: issued.token});
    signer.datetime = request.headers['x-amz-date'] || '';
    const expected = signer.sign();
    if (expected.headers.Authorization !== authorization) {
        state.counts.badSignature++;
        return {status: 400, type: 'InvalidSignatureException'};
    }
    return null;
}

async function stream(request, response, streamPort) {
    const body = await read(request);
    state.counts.stream++;
    const refused = checkSignature(request, body);
    if (refused) return send(response, refused.status, {__type: refused.type, message: 'refused'});
    if (state.faults.stall) return;  // never answers
    if (state.faults.outages > 0) {
        state.faults.outages--;
        return request.socket.destroy();  // the connection drops before any answer
    }
    if (state.faults.streamFailures > 0) {
        state.faults.streamFailures--;
        return send(response, 500, {__type: 'InternalFailure', message: 'injected'});
    }
    if (state.faults.throttles > 0) {
        state.faults.throttles--;
        return send(response, 400, {__type: 'ProvisionedThroughputExceededException', message: 'injected'});
    }
    const target = (request.headers['x-amz-target'] || '').split('.').pop();
    const document = JSON.parse(body);
    if (target !== 'PutRecords' || state.faults.reject.length === 0) {
        const answer = await callStream(streamPort, target, document);
        return send(response, answer.status, answer.text);
    }
    // Only the records that are not rejected reach the stream.
    const reject = new Set(state.faults.reject);
    state.faults.reject = [];
    const kept = document.Records.filter((_, i) => !reject.has(i));
    const answer = kept.length ? JSON.parse((await callStream(streamPort, 'PutRecords',
                                                               {StreamName: document.StreamName, Records: kept})).text)
                               : {Records: []};
    let next = 0;
    const records = document.Records.map((_, i) => reject.has(i)
        ? {ErrorCode: 'ProvisionedThroughputExceededException', ErrorMessage: 'injected'}
        : answer.Records[next++]);
    send(response, 200, {FailedRecordCount: reject.size, Records: records});
}

async function readBack(streamPort) {
    const shards = JSON.parse((await callStream(streamPort, 'DescribeStream', {StreamName: STREAM})).text)
        .StreamDescription.Shards;
    const records = [];
    for (const shard of shards) {
        let iterator = JSON.parse((await callStream(streamPort, 'GetShardIterator',
            {StreamName: STREAM, ShardId: shard.ShardId, ShardIteratorType: 'TRIM_HORIZON'})).text).ShardIterator;
        for (;;) {
            const page = JSON.parse((await callStream(streamPort, 'GetRecords', {ShardIterator: iterator})).text);
            for (const record of page.Records) {
                records.push({partitionKey: record.PartitionKey, sequence: record.SequenceNumber,
                              data: Buffer.from(record.Data, 'base64').toString('utf8')});
            }
            if (!page.Records.length || !page.NextShardIterator) break;
            iterator = page.NextShardIterator;
        }
    }
    records.sort((a, b) => (BigInt(a.sequence) < BigInt(b.sequence) ? -1 : 1));
    return records;
}

function identity(request, response, body) {
    const target = (request.headers['x-amz-target'] || '').split('.').pop();
    const document = JSON.parse(body || '{}');
    if (target === 'GetId') {
        state.counts.getId++;
        if (document.IdentityPoolId !== POOL) return send(response, 400, {__type: 'ResourceNotFoundException'});
        return send(response, 200, {IdentityId: REGION + ':' + crypto.randomUUID()});
    }
    if (target === 'GetCredentialsForIdentity') {
        state.counts.credentials++;
        const accessKey = 'AKID' + crypto.randomBytes(8).toString('hex').toUpperCase();
        const issued = {secret: crypto.randomBytes(20).toString('base64'), token: crypto.randomBytes(32).toString('base64'),
                        expiration: Date.now() / 1000 + state.faults.ttl};
        state.credentials.set(accessKey, issued);
        state.faults.expireAll = false;
        return send(response, 200, {IdentityId: document.IdentityId,
                                    Credentials: {AccessKeyId: accessKey, SecretKey: issued.secret,
                                                  SessionToken: issued.token, Expiration: issued.expiration}});
    }
    send(response, 400, {__type: 'UnknownOperationException'});
}

async function main() {
    const streamServer = kinesalite({createStreamMs: 0, deleteStreamMs: 0, updateStreamMs: 0, shardLimit: 50});
    await new Promise(resolve => streamServer.listen(0, '127.0.0.1', resolve));
    const streamPort = streamServer.address().port;
    await callStream(streamPort, 'CreateStream', {StreamName: STREAM, ShardCount: 2});

    const deadPort = await new Promise(resolve => {
        const probe = http.createServer();
        probe.listen(0, '127.0.0.1', () => { const port = probe.address().port; probe.close(() => resolve(port)); });
    });

    const front = http.createServer(async (request, response) => {
        const url = new URL(request.url, 'http://127.0.0.1');
        const port = front.address().port;
        if (url.pathname === '/config') {
            state.counts.config++;
            if (state.faults.configFailures > 0) {
                state.faults.configFailures--;
                return send(response, 500, 'injected', 'text/plain');
            }
            const live = {cloudPing: '127.0.0.1:' + port, region: REGION, poolId: POOL, streamName: STREAM};
            const dead = {cloudPing: '127.0.0.1:' + deadPort, region: 'dead-region-1', poolId: 'x', streamName: 'x'};
            const regions = state.faults.deadRegionFirst ? [dead, live] : [live];
            return send(response, 200, {status: 'ok', defaultRegion: REGION, bestRegion: '', regions,
                                        requestIp: '127.0.0.1',
                                        config: {sessionIdleTimeout: 60, batchSize: 10, batchTimeoutMs: 100}},
                        'application/json');
        }
        if (url.pathname === '/ping') {
            state.counts.pings++;
            return send(response, 200, 'pong', 'text/plain');
        }
        if (url.pathname === '/identity') return identity(request, response, await read(request));
        if (url.pathname === '/stream') return stream(request, response, streamPort);
        if (url.pathname === '/faults' && request.method === 'POST') {
            Object.assign(state.faults, JSON.parse(await read(request)));
            return send(response, 200, state.faults, 'application/json');
        }
        if (url.pathname === '/counts') return send(response, 200, state.counts, 'application/json');
        if (url.pathname === '/records') return send(response, 200, await readBack(streamPort), 'application/json');
        send(response, 404, 'not found', 'text/plain');
    });
    await new Promise(resolve => front.listen(0, '127.0.0.1', resolve));
    process.stdout.write(JSON.stringify({front: front.address().port, stream: streamPort}) + '\n');
}

main().catch(error => {
    process.stderr.write(String(error.stack || error) + '\n');
    process.exit(1);
});
