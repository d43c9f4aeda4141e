// SPDX-License-Identifier: GPL-3.0-or-later
// The class's login: the name and password the teacher handed out.
import { h } from "./dom";

export class LoginView {
  readonly element: HTMLElement;
  private readonly name = h("input", { id: "login-name", name: "username", autocomplete: "username", required: true, autocapitalize: "none", spellcheck: "false" });
  private readonly password = h("input", { id: "login-password", name: "password", type: "password", autocomplete: "current-password", required: true });
  private readonly button = h("button", { id: "login-button", type: "submit" }, "ログイン");
  private readonly message = h("p", { class: "message", id: "login-message", role: "alert" });

  constructor(login: (name: string, password: string) => Promise<void>, learner = "") {
    this.name.value = learner;
    const form = h(
      "form",
      { class: "login", "aria-labelledby": "login-heading" },
      h("h1", { id: "login-heading" }, "クラスにログイン"),
      h("label", { for: "login-name" }, "ログイン名"),
      this.name,
      h("label", { for: "login-password" }, "パスワード"),
      this.password,
      this.button,
      this.message,
    );
    form.addEventListener("submit", async (event) => {
      event.preventDefault();
      this.button.disabled = true;
      this.message.textContent = "接続しています…";
      try {
        await login(this.name.value.trim(), this.password.value);
        this.password.value = "";
      } catch (error) {
        this.message.textContent = error instanceof Error ? error.message : String(error);
        this.password.select();
      } finally {
        this.button.disabled = false;
      }
    });
    this.element = form;
  }

  focus(): void {
    (this.name.value ? this.password : this.name).focus();
  }
}
