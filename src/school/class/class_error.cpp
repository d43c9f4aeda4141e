// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_error.h"

// Gives the class's failures a kind and gives people words for them. statementFailureKind sorts
// the server's SQLSTATE codes into kinds; learnerWords switches on an error's kind to pick a
// Japanese sentence and puts the English what() in brackets beneath it. A wait that ran out goes
// its own way: the seconds are stored beside the English text, so that learnerWords can build a
// Japanese detail from the number.
ClassError ClassError::noAnswer(long long seconds)
{
    ClassError error(Kind::NoAnswer, "the server did not answer within " + std::to_string(seconds) + " s");
    error.secondsWaited_ = seconds;
    return error;
}

// Most codes are matched by their first two characters, so relatives not listed still land
// together: 40P01 and 40001 are both Busy, 23505 is RowRefused. 55P03 and 57014 are matched whole,
// so a neighbour such as 57P01 ends as Server.
ClassError::Kind statementFailureKind(const std::string& sqlState)
{
    // 53: insufficient resources (53300: too many connections); 55P03: a
    // lock not had in time; 57014: the statement's time ran out; 40: a
    // deadlock or a conflict of serialisation.
    if (sqlState.starts_with("53") || sqlState == "55P03" || sqlState == "57014" || sqlState.starts_with("40"))
        return ClassError::Kind::Busy;
    // 23: a rule of the table (23514: a check); 22: a value out of range or
    // malformed; 54: a program limit, such as an index row too large.
    if (sqlState.starts_with("23") || sqlState.starts_with("22") || sqlState.starts_with("54"))
        return ClassError::Kind::RowRefused;
    // An empty code and 42501 (no such right) end here too; a caller that must tell a missing
    // right apart looks at sqlState() itself, as teachersQuery does.
    return ClassError::Kind::Server;
}

std::string learnerWords(const ClassError& error)
{
    const auto withDetail = [&error](const char* words) { return std::string(words) + "\n(" + error.what() + ")"; };
    // There is no default case: a kind without a case here would leave the switch and be shown as
    // its bare English text.
    switch (error.kind()) {
    case ClassError::Kind::Unreachable:
        return withDetail("クラスのサーバーに接続できません。サーバー名、ポート、ネットワークを確かめてください。");
    case ClassError::Kind::NoAnswer:
        return "クラスのサーバーに接続できません。サーバー名、ポート、ネットワークを確かめてください。\n(サーバーが "
               + std::to_string(error.secondsWaited()) + " 秒待っても答えませんでした)";
    case ClassError::Kind::NoEncryption:
        return withDetail("クラスのサーバーが暗号化 (TLS) に応じません。暗号化なしではパスワードを送りません。"
                          "サーバーの設定を先生に確かめてください。");
    case ClassError::Kind::NoCertificateAuthority:
        return withDetail("学校の証明書 (~/.postgresql/root.crt) がありません。先生から受け取って置いてください。");
    case ClassError::Kind::WrongCertificate:
        return withDetail("サーバーの証明書が、入れたサーバー名のものとして学校の証明書で確かめられません。"
                          "サーバー名と ~/.postgresql/root.crt を確かめてください。");
    case ClassError::Kind::NoPassword:
        return withDetail("この名前のパスワードがわかりません。もう一度クラスに参加してください。");
    case ClassError::Kind::LoginRefused:
        return withDetail("サーバーがログインを断りました。名前とパスワードを確かめてください。");
    case ClassError::Kind::NotInClass:
        return withDetail(
            "この名前はこのデータベースのクラスに入っていません。名前を確かめるか、先生に確かめてください。");
    case ClassError::Kind::OlderSchema:
        return withDetail("クラスのサーバーが古い版の PLIVOR で作られています。先生に更新を頼んでください。");
    case ClassError::Kind::NewerSchema:
        return withDetail("クラスのサーバーが新しい版の PLIVOR で作られています。PLIVOR を更新してください。");
    case ClassError::Kind::NotTeacher:
        return withDetail("クラスの記録を見られるのは先生だけです。サーバーが断りました。");
    case ClassError::Kind::Busy:
        return withDetail("クラスのサーバーが混んでいて、今は応じられません。しばらくしてからもう一度試します。");
    case ClassError::Kind::RowRefused:
        return withDetail("クラスのサーバーが、ありえない値か大きすぎる記録として受け取りませんでした。");
    case ClassError::Kind::Server:
        return withDetail("クラスのサーバーでエラーが起きました。");
    case ClassError::Kind::NotPublished:
        return withDetail("このファイルはもう配られていません。クラスの問題を開き直してください。");
    case ClassError::Kind::UnsafeName:
        return withDetail(
            "配られたファイルの名前に使えない文字があるので、何もコピーしませんでした。先生に伝えてください。");
    case ClassError::Kind::LocalFile:
        return withDetail("このコンピューターにファイルを書き込めません。");
    // These two have no Japanese here; tryJoining words both itself before it would come to
    // learnerWords.
    case ClassError::Kind::Setup:
    case ClassError::Kind::Stopped:
        break;
    }
    return error.what();
}
