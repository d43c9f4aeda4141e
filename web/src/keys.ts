// SPDX-License-Identifier: GPL-3.0-or-later
// Playing by the keyboard, as in the program's main window: 1 to 7 press the
// pieces by their place in the grid, Enter the sentence end (or START/NEXT
// when it is not offered), Escape CLEAR, Backspace takes back the last piece.
// A held key does not repeat; typing into a box stays typing.

export type KeyAction =
  | { kind: "piece"; place: number }
  | { kind: "enter" }
  | { kind: "clear" }
  | { kind: "takeBack" };

export function keyAction(event: KeyboardEvent): KeyAction | null {
  if (event.repeat || event.ctrlKey || event.altKey || event.metaKey) return null;
  const target = event.target as HTMLElement | null;
  if (target && (target.tagName === "INPUT" || target.tagName === "TEXTAREA" || target.isContentEditable)) return null;
  if (event.key >= "1" && event.key <= "7") return { kind: "piece", place: Number(event.key) - 1 };
  switch (event.key) {
    case "Enter":
      return { kind: "enter" };
    case "Escape":
      return { kind: "clear" };
    case "Backspace":
      return { kind: "takeBack" };
    default:
      return null;
  }
}
