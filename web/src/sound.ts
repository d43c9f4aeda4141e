// SPDX-License-Identifier: GPL-3.0-or-later
// The three cues and each question's voice. A cue starts and the drill goes
// on (a page may not wait); a voice that cannot be played is said once in
// the page's message line, as the program's error box says it.
import { voiceUrl } from "./api";
import { decode } from "./bytes";

export class Sound {
  private voice: HTMLAudioElement | null = null;

  constructor(private readonly onVoiceTrouble: (message: string) => void) {}

  playCue(fileName: string): void {
    void new Audio(`cues/${encodeURIComponent(fileName)}`).play().catch(() => {
      // A cue that cannot play (no sound device, the browser's autoplay
      // rule before the first press) is left silent, as the program does.
    });
  }

  // name: the voice as the record writes it (code page 932 bytes).
  playVoice(questionFile: string, name: string): void {
    this.voice?.pause();
    const voice = new Audio(voiceUrl(questionFile, name));
    this.voice = voice;
    voice.play().catch((error: DOMException) => {
      if (error.name !== "NotAllowedError") this.onVoiceTrouble(`音声ファイル ${decode(name)} を再生できません。`);
    });
  }
}
