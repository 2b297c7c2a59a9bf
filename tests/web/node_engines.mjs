// Checks that every package the repository's lock files pin runs on Debian
// 12's own nodejs, which a fresh Debian machine runs the browser tests with:
// a package whose `engines` leave out those versions stops at its first line
// there, while a newer nodejs hides it.
// Usage: node node_engines.mjs REPOSITORY-ROOT
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

// Debian 12's nodejs as its point releases brought it.
export const kDebianNodes = ['18.19.0', '18.20.4'];

const kPartial = /^v?(\d+|[xX*])(?:\.(\d+|[xX*]))?(?:\.(\d+|[xX*]))?$/;

// The whole numbers of a version, up to its first missing or wildcard part.
function partial(text) {
  const match = kPartial.exec(text);
  if (!match) throw new Error(`cannot read the version "${text}"`);
  const parts = [];
  for (const part of match.slice(1)) {
    if (part === undefined || /^[xX*]$/.test(part)) break;
    parts.push(Number(part));
  }
  return parts;
}

function compare(a, b) {
  for (let i = 0; i < 3; i++) if (a[i] !== b[i]) return a[i] - b[i];
  return 0;
}

// The least version above every version that begins with `parts`.
function next(parts) {
  if (parts.length === 0) return [Infinity, 0, 0];
  const bumped = parts.slice();
  bumped[bumped.length - 1]++;
  return [...bumped, 0, 0].slice(0, 3);
}

const full = (parts) => [...parts, 0, 0, 0].slice(0, 3);

// The bounds [low, high) that one comparator of npm's range grammar sets.
function bounds(comparator) {
  const [, op, text] = /^(<=|>=|<|>|=|~|\^)?(.*)$/.exec(comparator);
  const parts = partial(text);
  switch (op) {
    case '>=': return [full(parts), [Infinity, 0, 0]];
    case '>': return [parts.length === 3 ? [parts[0], parts[1], parts[2] + 1] : next(parts), [Infinity, 0, 0]];
    case '<': return [[0, 0, 0], full(parts)];
    case '<=': return [[0, 0, 0], parts.length === 3 ? [parts[0], parts[1], parts[2] + 1] : next(parts)];
    case '~': return [full(parts), next(parts.slice(0, Math.max(1, Math.min(2, parts.length))))];
    case '^': {
      // Up to the first non-zero part, or the last part given.
      const kept = parts.findIndex((part) => part !== 0);
      const upTo = kept === -1 ? parts.length : kept + 1;
      return [full(parts), next(parts.slice(0, Math.max(1, upTo)))];
    }
    default: return [full(parts), next(parts)];
  }
}

// Whether `version` (three whole numbers) lies in the npm range `range`.
export function admits(range, version) {
  const v = partial(version);
  return range.split('||').some((alternative) => {
    const set = alternative.trim().replace(/(<=|>=|<|>|=|~|\^)\s+/g, '$1');
    if (set === '' || set === '*') return true;
    const hyphen = /^(\S+)\s+-\s+(\S+)$/.exec(set);
    const comparators = hyphen ? [`>=${hyphen[1]}`, `<=${hyphen[2]}`] : set.split(/\s+/);
    return comparators.every((comparator) => {
      const [low, high] = bounds(comparator);
      return compare(v, low) >= 0 && compare(v, high) < 0;
    });
  });
}

// The node range of a package entry's `engines`, or null.
function nodeRange(engines) {
  if (Array.isArray(engines)) {
    const given = engines.map((e) => /^node\b\s*(.*)$/.exec(e)).find(Boolean);
    return given ? given[1] : null;
  }
  return engines?.node ?? null;
}

// Every package of every committed lock file that leaves out a version of
// Debian 12's nodejs, one line each.
export function refusals(root) {
  const files = execFileSync('git', ['-C', root, 'ls-files', '--', '*package-lock.json'], { encoding: 'utf8' })
    .split('\n').filter(Boolean);
  const lines = [];
  for (const file of files) {
    const lock = JSON.parse(readFileSync(join(root, file), 'utf8'));
    for (const [name, entry] of Object.entries(lock.packages ?? {})) {
      const range = nodeRange(entry.engines);
      if (range === null) continue;
      let left;
      try {
        left = kDebianNodes.filter((version) => !admits(range, version));
      } catch (error) {
        lines.push(`${file}: ${name || 'the project'} wants node ${range}: ${error.message}`);
        continue;
      }
      if (left.length) {
        lines.push(`${file}: ${name || 'the project'} ${entry.version ?? ''} wants node ${range}, ` +
          `not Debian 12's ${left.join(' or ')}`);
      }
    }
  }
  return { files, lines };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { files, lines } = refusals(process.argv[2]);
  if (files.length === 0) {
    console.error('node_engines: no lock file found');
    process.exit(1);
  }
  for (const line of lines) console.error(`FAIL: ${line}`);
  if (lines.length) process.exit(1);
  console.log(`node_engines: every package of ${files.join(', ')} runs on node ${kDebianNodes.join(' and ')}`);
}
