// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's texts are code page 932 bytes. The core hands them over as
// "byte strings" (each character's code is one byte, 0 to 255); the page
// shows them decoded by the browser's own Shift-JIS decoder and sends them
// to the gateway as they are, base64-encoded.

const shiftJis = new TextDecoder("shift_jis");

export function bytesOf(byteString: string): Uint8Array<ArrayBuffer> {
  const bytes = new Uint8Array(byteString.length);
  for (let i = 0; i < byteString.length; ++i) bytes[i] = byteString.charCodeAt(i) & 0xff;
  return bytes;
}

export function decode(byteString: string): string {
  return shiftJis.decode(bytesOf(byteString));
}

export function decodeBytes(bytes: Uint8Array): string {
  return shiftJis.decode(bytes);
}

export function base64Of(byteString: string): string {
  return btoa(byteString);
}
