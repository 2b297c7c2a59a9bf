// The npm ranges that node_engines.mjs reads, against versions worked out
// from npm's range grammar.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { admits } from './node_engines.mjs';

test('a range admits exactly the versions of its grammar', () => {
  const cases = [
    // range, version, admitted
    ['>=18', '18.19.0', true],
    ['>=20', '18.20.4', false],
    ['>= 18.19', '18.19.0', true],
    ['>=18.20.5', '18.20.4', false],
    ['>18', '18.20.4', false],
    ['>18.19', '18.20.4', true],
    ['>18.20.3', '18.20.4', true],
    ['<18.20', '18.20.4', false],
    ['<=18.20', '18.20.4', true],
    ['<=18.19.9', '18.20.4', false],
    ['^18.19.0', '18.20.4', true],
    ['^18.19.0', '18.13.0', false],
    ['^16.14.0 || >=18', '18.19.0', true],
    ['^14.17.0 || ^16.13.0 || >=18.0.0', '18.20.4', true],
    ['^16 || >=20', '18.20.4', false],
    ['^0.10', '0.11.0', false],
    ['~18.19.0', '18.20.4', false],
    ['~18', '18.20.4', true],
    ['18.x', '18.20.4', true],
    ['18.20.4', '18.20.4', true],
    ['=18.19.0', '18.20.4', false],
    ['16 - 18.19', '18.19.9', true],
    ['16 - 18.19', '18.20.4', false],
    ['>=14 <18.20', '18.19.0', true],
    ['>=14 <18.20', '18.20.4', false],
    ['*', '18.19.0', true],
    ['', '18.19.0', true],
  ];
  for (const [range, version, admitted] of cases) {
    assert.equal(admits(range, version), admitted, `"${range}" on ${version}`);
  }
});

test('a range it cannot read is said, not taken for an answer', () => {
  assert.throws(() => admits('>=18.0.0-rc.1', '18.19.0'), /cannot read the version/);
  assert.throws(() => admits('latest', '18.19.0'), /cannot read the version/);
});
