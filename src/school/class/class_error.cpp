// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_error.h"

std::string learnerWords(const ClassError& error)
{
    const auto withDetail = [&error](const char* words) { return std::string(words) + "\n(" + error.what() + ")"; };
    switch (error.kind()) {
    case ClassError::Kind::Unreachable:
        return withDetail("クラスのサーバーに接続できません。サーバー名、ポート、ネットワークを確かめてください。");
    case ClassError::Kind::NoPassword:
        return withDetail("この名前のパスワードがわかりません。もう一度クラスに参加してください。");
    case ClassError::Kind::LoginRefused:
        return withDetail("サーバーがログインを断りました。名前とパスワードを確かめてください。");
    case ClassError::Kind::NotInClass:
        return withDetail("この名前はこのデータベースのクラスに入っていません。先生に確かめてください。");
    case ClassError::Kind::OlderSchema:
        return withDetail("クラスのサーバーが古い版の PLIVOR で作られています。先生に更新を頼んでください。");
    case ClassError::Kind::NewerSchema:
        return withDetail("クラスのサーバーが新しい版の PLIVOR で作られています。PLIVOR を更新してください。");
    case ClassError::Kind::NotTeacher:
        return withDetail("クラスの記録を見られるのは先生だけです。サーバーが断りました。");
    case ClassError::Kind::Server:
        return withDetail("クラスのサーバーが記録を受け取れませんでした。");
    case ClassError::Kind::Setup:
    case ClassError::Kind::Stopped:
        break;
    }
    return error.what();
}
