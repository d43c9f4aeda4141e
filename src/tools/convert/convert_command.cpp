// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert_command.h"

#include "convert_options.h"
#include "convert_steps.h"
#include "data/command_arguments.h"

#include <optional>

namespace {

// The messages for the user are Japanese, as the program's are; the help
// follows its Japanese part with the same in English.
constexpr const char* kUsage =
    R"(使い方: plivor-convert import [--append] [--title 題名] [--seed 数] -o 出力.plv 一覧...
        plivor-convert worksheet [--title 見出し] -o 出力.pdf 問題ファイル.plv
        plivor-convert moodle [--category 名前] -o 出力.xml 問題ファイル.plv
        plivor-convert --help | --version
)";

// The text starts with a line break, so printing it straight after kUsage leaves one blank line
// between the two.
constexpr const char* kHelp = R"(
一覧 (和文と英文の組) から PLIVOR の問題ファイルを作り、問題ファイルからプリント
(PDF) と Moodle の問題 (XML) を書き出します。

コマンド:
  import     一覧を読み、英文を語句に分けて問題ファイルに書き出す。一覧は 1 行に
             和文・タブ・英文 (または引用符つきの CSV)。3 列目は書き出しの語、
             4 列目は音声ファイル名 (どちらも省略可)。UTF-8・UTF-16・Shift-JIS
  worksheet  問題ファイルを A4 のプリント (解答つき) の PDF に書き出す
  moodle     問題ファイルを Moodle XML (1 問ずつ並べ替え問題、音声を埋め込み) に書き出す

オプション:
  -o, --output ファイル  書き出すファイル (必須)
  --append              import: 既存の問題ファイルの後ろに問題を加える
  --title 題名          import: 新しい問題ファイルの題名 (省略時は一覧のファイル名)
                        worksheet: プリントの見出し (省略時は問題ファイルの題名)
  --category 名前       moodle: 問題のカテゴリー (省略時は問題ファイルの題名)
  --seed 数             import: 毎回同じように語句を並べ替える
  -h, --help            この説明を表示して終わる
  -v, --version         版を表示して終わる
  --                    これより後ろはオプションではない (- で始まるファイル名)
値は「--title 題名」とも「--title=題名」とも書けます。

取り込めない行・書き出せない問題は「ファイル:行: 理由」の形で標準エラーに出します。
終了状態: 0 すべて書き出した / 1 書き出したが取り込めない行・問題があった /
2 何も書き出していない

Usage: plivor-convert import [--append] [--title TEXT] [--seed N] -o FILE.plv LIST...
       plivor-convert worksheet [--title TEXT] -o OUT.pdf FILE.plv
       plivor-convert moodle [--category NAME] -o OUT.xml FILE.plv
       plivor-convert --help | --version

Makes PLIVOR question files from lists of sentence pairs, and printed worksheets
and Moodle questions from question files.

Commands:
  import     read lists of Japanese<TAB>English lines (or CSV with quotes; an
             optional third column gives the opening words, a fourth the voice
             file's name) in UTF-8, UTF-16 or Shift-JIS, cut each English
             sentence into pieces and write the records to a question file
  worksheet  write an A4 PDF worksheet of a question file, with its answer key
  moodle     write Moodle XML, one ordering question per record, voices embedded

Options:
  -o, --output FILE  the file to write (required)
  --append           import: add the records to an existing question file
  --title TEXT       import: the title of a new question file (default: the
                     list's name); worksheet: the heading (default: the
                     question file's title)
  --category NAME    moodle: the question category (default: the question
                     file's title)
  --seed N           import: shuffle the pieces the same way every time
  -h, --help         show this help and exit
  -v, --version      show the version and exit
  --                 what follows is no option (a file whose name starts with -)
A value may also follow its option after "=": --title=TEXT.

Every refused line or record is reported on standard error as FILE:LINE: reason
(in Japanese). Exit status: 0 all done; 1 written, but some lines or records
were refused; 2 nothing written.
)";

// A third member of true marks an option that takes a value, and an empty second member one
// without a short form. The long name comes first; it is the name that parsed() and runConvert ask
// for.
const std::vector<CommandOption> Options = {
    {"--output", "-o", true}, {"--append"},     {"--title", "", true}, {"--category", "", true},
    {"--seed", "", true},     {"--help", "-h"}, {"--version", "-v"},
};

// Carries a wrong command line from parsed() up to runConvert. It is a type of its own, apart from
// ToolkitError, so that only mistakes of wording bring up the usage text, while the commands
// report file errors themselves.
struct UsageError {
    std::string message;
};

std::string inJapanese(const CommandLineMistake& mistake)
{
    // There is no default case, so a compiler can warn when a new kind is added. UnwantedValue
    // leaves the switch for the return at the end, which also gives the function a result on every
    // path.
    switch (mistake.kind) {
    case CommandLineMistake::Kind::UnknownOption:
        return "オプション " + mistake.option + " はありません";
    case CommandLineMistake::Kind::MissingValue:
        return "オプション " + mistake.option + " には値が要ります";
    case CommandLineMistake::Kind::UnwantedValue:
        break;
    }
    return "オプション " + mistake.option + " は値をとりません";
}

// Turns the words and options into ConvertOptions or throws UsageError for the first mistake it
// meets. What it returns keeps rules the commands rely on: the command is one of the three, the
// output is not empty, and there is at least one input, exactly one for worksheet and moodle.
ConvertOptions parsed(const CommandArguments& read)
{
    // This comes first because the checks below would otherwise judge a line that was not fully
    // understood, and might complain of something that only follows from the mistake.
    if (read.mistake())
        throw UsageError{inJapanese(*read.mistake())};
    const std::vector<std::string>& words = read.words();
    if (words.empty())
        throw UsageError{"コマンドが指定されていません (import・worksheet・moodle のどれか)"};
    ConvertOptions options;
    options.command = words.front();
    if (options.command != "import" && options.command != "worksheet" && options.command != "moodle")
        throw UsageError{"コマンド「" + options.command + "」はありません (import・worksheet・moodle のどれかです)"};
    // An option of another command is refused rather than ignored: "worksheet --seed 5" ends with
    // a message instead of a worksheet on which the seed had no effect.
    const auto onlyFor = [&](const std::string& option, const std::string& command) {
        if (read.has(option) && options.command != command)
            throw UsageError{"オプション " + option + " は " + command + " コマンドのものです"};
    };
    onlyFor("--append", "import");
    onlyFor("--category", "moodle");
    onlyFor("--seed", "import");
    // The title belongs to two commands, which onlyFor cannot express, so the one command without
    // it is tested here.
    if (read.has("--title") && options.command == "moodle")
        throw UsageError{"オプション --title は import と worksheet コマンドのものです"};
    // The first word was the command, and the rest are inputs in the order typed: "import a.txt
    // b.txt" gives a.txt and b.txt. The check for an empty list above makes begin() + 1 valid.
    options.inputs.assign(words.begin() + 1, words.end());
    // A missing option and an empty value both become an empty string here, and one check below
    // refuses them together.
    options.output = read.value("--output").value_or("");
    options.append = read.has("--append");
    // Title and category stay unset when they are not given, so that each command can put in its
    // own default, taken from the question file or the list's name.
    options.title = read.value("--title");
    options.category = read.value("--category");
    if (const std::optional<std::string> seed = read.value("--seed")) {
        options.seed = wholeNumber(*seed);
        // Without this check a seed that is no number would leave options.seed empty, which
        // importLists takes as a wish for a random shuffle.
        if (!options.seed)
            throw UsageError{"--seed には 0 以上の整数を指定してください (「" + *seed + "」は整数ではありません)"};
    }
    if (options.output.empty())
        throw UsageError{"書き出すファイルが指定されていません (-o ファイル)"};
    if (options.inputs.empty())
        throw UsageError{options.command == "import" ? "読み込む一覧が指定されていません"
                                                     : "読み込む問題ファイルが指定されていません"};
    // The worksheet and moodle commands read only the first input, so further files would be
    // dropped without a word.
    if (options.command != "import" && options.inputs.size() > 1)
        throw UsageError{"問題ファイルは 1 つずつ指定してください"};
    // When appending, targetFile keeps the existing title line and never looks at options.title.
    if (options.append && options.title)
        throw UsageError{"--title は新しい問題ファイルの題名です。--append では問題ファイルの題名はそのままです"};
    return options;
}

} // namespace

// Answers help and version itself, and otherwise hands the checked options to one of the three
// commands and passes on its exit status.
int runConvert(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    // A mistake is kept in the object for parsed() to find, which lets help and version be
    // answered first even on a line with a wrong option.
    const CommandArguments read(arguments, Options);
    if (read.has("--help")) {
        out << kUsage << kHelp;
        return 0;
    }
    if (read.has("--version")) {
        out << "plivor-convert " PLIVOR_VERSION "\n";
        return 0;
    }
    // Only a UsageError is caught here. The commands turn the ToolkitErrors of their files into a
    // message and status 2 on their own.
    try {
        const ConvertOptions options = parsed(read);
        if (options.command == "import")
            return importLists(options, out, err);
        if (options.command == "worksheet")
            return writeWorksheet(options, out, err);
        // No test is needed for moodle: parsed() lets no fourth command through.
        return writeMoodleQuestions(options, out, err);
    } catch (const UsageError& error) {
        // The message and the short usage go to err, so that out carries nothing but results and
        // the help that was asked for.
        err << "plivor-convert: " << error.message << "\n"
            << kUsage << "詳しくは「plivor-convert --help」で表示される説明を見てください。\n";
        return 2;
    }
}
