<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AutomaticRun</name>
    <message>
        <source>free-quillstone: no files or folders to convert</source>
        <translation>free-quillstone: 変換するファイルやフォルダーがありません</translation>
    </message>
    <message>
        <source>free-quillstone: cannot keep the log %1: %2</source>
        <translation>free-quillstone: ログ %1 を保存できません：%2</translation>
    </message>
</context>
<context>
    <name>BatchDriver</name>
    <message>
        <source>%1 converted, %2 skipped, %3 failed</source>
        <extracomment>A summary of counts; a form like &quot;Converted: %1, skipped: %2, failed: %3&quot; keeps it free of plurals.</extracomment>
        <translation>変換済み：%1、スキップ：%2、失敗：%3</translation>
    </message>
    <message>
        <source>Output folder does not exists! Please select another folder.</source>
        <translation>出力フォルダーが存在しません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Conversion list is empty. Please add files before start conversion.</source>
        <translation>変換リストが空です。変換を開始する前にファイルを追加してください。</translation>
    </message>
    <message>
        <source>Conversion already started</source>
        <translation>変換はすでに開始されています</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>Error!</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Conversion process interrupted by user</source>
        <translation>変換処理はユーザーによって中断されました</translation>
    </message>
    <message>
        <source>Conversion process completed</source>
        <translation>変換処理が完了しました</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1× real time</source>
        <translation>実時間の %1 倍</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>残り約 %1</translation>
    </message>
</context>
<context>
    <name>BottomPanel</name>
    <message>
        <source>Conversion progress</source>
        <translation>変換の進行状況</translation>
    </message>
    <message>
        <source>Conversion speed and time left</source>
        <translation>変換速度と残り時間</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>出力形式：</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>The format and preset of the audio files; Space or F4 chooses another</source>
        <translation>音声ファイルの形式とプリセット。Space または F4 で変更</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>出力フォルダー：</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>出力フォルダーの選択</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Where the audio files go; F4 or Alt+Down chooses a folder</source>
        <translation>音声ファイルの保存先。F4 または Alt+下矢印でフォルダーを選択</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>フォローする</translation>
    </message>
    <message>
        <source>Follow us on Facebook</source>
        <translation>Facebook でフォロー</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Twitter でフォロー</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>ディレクトリの選択</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Convert the named files and folders, then exit;
needs no display.</source>
        <translation>指定したファイルとフォルダーを変換して終了します。
ディスプレイは不要です。</translation>
    </message>
    <message>
        <source>Write the audio files into &lt;dir&gt;.</source>
        <translation>音声ファイルを &lt;dir&gt; に書き込みます。</translation>
    </message>
    <message>
        <source>Write each audio file beside its video.</source>
        <translation>各音声ファイルを元の動画と同じ場所に書き込みます。</translation>
    </message>
    <message>
        <source>Also take videos from sub-folders of named folders.</source>
        <translation>指定したフォルダーのサブフォルダーからも
動画を取り込みます。</translation>
    </message>
    <message>
        <source>Keep the folder structure: the audio of a video
found in a named folder goes into the same
sub-folders of the output folder.</source>
        <translation>フォルダー構造を維持します。指定したフォルダー
内で見つかった動画の音声は、出力フォルダーの
同じサブフォルダーに書き込まれます。</translation>
    </message>
    <message>
        <source>Output file name from the video&apos;s name and tags,
e.g. &apos;{artist} - {title}&apos;; fields: {name} (the
default), {title}, {artist}, {album}, {date},
{track}, {lang}, {chapter}, {chapter_title}.</source>
        <translation>動画の名前とタグから出力ファイル名を作ります。
例：&apos;{artist} - {title}&apos;。フィールド：{name}（既定）、
{title}、{artist}、{album}、{date}、
{track}、{lang}、{chapter}、{chapter_title}。</translation>
    </message>
    <message>
        <source>Use the preset with this caption (any letter case).</source>
        <translation>この名前のプリセットを使用します（大文字小文字を
区別しません）。</translation>
    </message>
    <message>
        <source>Output format: %1.</source>
        <extracomment>%1 is the list of format names (mp3, wav, ...), typed as they are.</extracomment>
        <translation>出力形式：%1。</translation>
    </message>
    <message>
        <source>Audio codec of the format.</source>
        <translation>形式の音声コーデック。</translation>
    </message>
    <message>
        <source>Sample rate, or source: the source&apos;s (the nearest
one the format can write).</source>
        <extracomment>&quot;source&quot; is typed as it is: keep it in English.</extracomment>
        <translation>サンプリングレート。source はソースと同じ
（その形式で書き込める最も近い値）。</translation>
    </message>
    <message>
        <source>Bit rate.</source>
        <translation>ビットレート。</translation>
    </message>
    <message>
        <source>Channels: mono, stereo, 5.1, 7.1, or source: the
source&apos;s (MP3 at most stereo).</source>
        <extracomment>mono, stereo, 5.1, 7.1 and source are typed as they are: keep them in English.</extracomment>
        <translation>チャンネル：mono、stereo、5.1、7.1、または
source（ソースと同じ。MP3 は最大ステレオ）。</translation>
    </message>
    <message>
        <source>Audio track of every video, counted from 1.</source>
        <translation>各動画の音声トラック（1 から数えます）。</translation>
    </message>
    <message>
        <source>Take the first audio track in the first of these
languages that a video has (ISO 639 codes or
English names, comma-separated: jpn,eng); else
the default track. Commentary and tracks for the
visually or hearing impaired are passed over.
-t wins when both are given.</source>
        <translation>動画が持つ以下の言語のうち、最初の言語の最初の
音声トラックを使います（ISO 639 コードまたは
英語名をカンマ区切りで：jpn,eng）。該当しない
場合は既定のトラックを使います。解説や視覚・
聴覚障害者向けのトラックは除外されます。
両方を指定した場合は -t が優先されます。</translation>
    </message>
    <message>
        <source>Every audio track of a video to its own file,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (or &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
all of a video&apos;s files are kept, or none; -t and
--track-lang have no effect then.</source>
        <translation>動画の各音声トラックを個別のファイルに書き出します。
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt;（または &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;）。
動画のファイルはすべて残すか、何も残さないかの
どちらかです。このとき -t と --track-lang は
無効です。</translation>
    </message>
    <message>
        <source>When an output exists: ask, skip, overwrite, rename,
or verify: skip it only when it holds the video&apos;s
whole sound, else convert again.</source>
        <extracomment>ask, skip, overwrite, rename and verify are typed as they are: keep them in English.</extracomment>
        <translation>出力が既に存在する場合：ask、skip、overwrite、
rename、または verify（動画の音声全体を含む場合
のみスキップし、それ以外は再変換）。</translation>
    </message>
    <message>
        <source>Conversions at once, 1 to 256; 0 = one per core.</source>
        <translation>同時に行う変換の数（1～256、0 = コアごとに 1 つ）。</translation>
    </message>
    <message>
        <source>Print only failures.</source>
        <translation>失敗のみを表示します。</translation>
    </message>
    <message>
        <source>Also take the files and folders named in &lt;file&gt;,
one per line (- reads standard input); empty lines
are ignored, a CR ending a line is not part of
the name.</source>
        <translation>&lt;file&gt; に記載されたファイルとフォルダーも取り込み
ます（1 行に 1 つ、- は標準入力から読み込み）。
空行は無視され、行末の CR は名前に含まれません。</translation>
    </message>
    <message>
        <source>Names in the --files-from list end with NUL
instead of a line end (find -print0); the report&apos;s
Done:, Skipped: and Failed: records end with NUL.</source>
        <extracomment>Done:, Skipped: and Failed: are printed in English: keep them.</extracomment>
        <translation>--files-from のリスト内の名前を改行ではなく NUL で
区切ります（find -print0）。レポートの Done:、
Skipped:、Failed: の各レコードも NUL で終わります。</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout for each input,
then a summary object; other lines go to stderr.</source>
        <translation>入力ごとに 1 行の JSON オブジェクトを stdout に
出力し、最後に集計オブジェクトを出力します。
その他の行は stderr に出力されます。</translation>
    </message>
    <message>
        <source>Append the same JSON lines to &lt;file&gt; (runs at
once may share it).</source>
        <translation>同じ JSON 行を &lt;file&gt; に追記します（同時に実行
する複数のプロセスで共有できます）。</translation>
    </message>
    <message>
        <source>Print what would be converted into which file;
convert and write nothing.</source>
        <translation>何をどのファイルに変換するかを表示します。
変換も書き込みも行いません。</translation>
    </message>
    <message>
        <source>Neither read nor write the stored settings; the
output folder is then the current one unless -o.</source>
        <translation>保存された設定を読み書きしません。-o を指定し
ない場合、出力フォルダーはカレントフォルダーです。</translation>
    </message>
    <message>
        <source>Start the window with an empty list and leave the
saved list as it is.</source>
        <translation>空のリストでウィンドウを開き、保存されたリストは
そのまま残します。</translation>
    </message>
    <message>
        <source>Keep the ffmpeg output of each failed file as
&lt;dir&gt;/&lt;name&gt;.log.</source>
        <translation>失敗した各ファイルの ffmpeg の出力を
&lt;dir&gt;/&lt;name&gt;.log として保存します。</translation>
    </message>
    <message>
        <source>End of options; every following argument is a file
or folder.</source>
        <translation>オプションの終わり。以降の引数はすべてファイル
またはフォルダーです。</translation>
    </message>
    <message>
        <source>Usage: free-quillstone [options] [files and folders...]
       free-quillstone /AUTOMATE [files and folders...]
Extracts the sound of video files into audio files.
</source>
        <translation>使い方：free-quillstone [オプション] [ファイルとフォルダー…]
        free-quillstone /AUTOMATE [ファイルとフォルダー…]
動画ファイルの音声を抽出して音声ファイルに保存します。
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>Options apply to this run only; they are never saved.
Exit status: 0 all converted or skipped, 1 nothing to convert, 2 an input
is bad (not a video, no audio, unreadable, a lossless output not identical:
trying again will not help; also when both kinds of failure occurred),
75 interrupted, an encoder killed, a write failed or the disk was full
(trying again may help), 64 wrong command line.
</source>
        <extracomment>The exit codes (0, 1, 2, 75, 64) are what scripts read: keep them.</extracomment>
        <translation>オプションはこの実行にのみ適用され、保存されることはありません。
終了ステータス：0 すべて変換またはスキップ済み、1 変換対象なし、
2 入力に問題あり（動画でない、音声がない、読み込めない、ロスレス出力
が一致しない：再試行しても解決しません。両方の種類の失敗が起きた
場合も含む）、75 中断、エンコーダーの強制終了、書き込み失敗または
ディスクがいっぱい（再試行で解決する可能性あり）、64 コマンドライン
の誤り。
</translation>
    </message>
    <message>
        <source>invalid track &apos;%1&apos;: give a number from 1</source>
        <translation>トラック「%1」は無効です：1 以上の数値を指定してください</translation>
    </message>
    <message>
        <source>invalid track-lang: %1: give ISO 639 codes or English language names</source>
        <translation>track-lang が無効です：%1：ISO 639 コードまたは英語の言語名を指定してください</translation>
    </message>
    <message>
        <source>invalid jobs &apos;%1&apos;: allowed are 0 (one per core) to %2</source>
        <translation>jobs「%1」は無効です：0（コアごとに 1 つ）～ %2 を指定できます</translation>
    </message>
    <message>
        <source>invalid on-exists &apos;%1&apos;: allowed are %2</source>
        <translation>on-exists「%1」は無効です：指定できる値は %2 です</translation>
    </message>
    <message>
        <source>free-quillstone: %1
Try &apos;free-quillstone --help&apos; for more information.
</source>
        <translation>free-quillstone: %1
詳しくは「free-quillstone --help」を実行してください。
</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;: allowed are %2</source>
        <translation>不明なプリセット「%1」：指定できる値は %2 です</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: allowed are %2</source>
        <translation>不明な形式「%1」：指定できる値は %2 です</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not a %2 preset</source>
        <translation>プリセット「%1」は %2 のプリセットではありません</translation>
    </message>
    <message>
        <source>unknown codec &apos;%1&apos; for %2: allowed are %3</source>
        <translation>%2 の不明なコーデック「%1」：指定できる値は %3 です</translation>
    </message>
    <message>
        <source>invalid %1 &apos;%2&apos; for %3: allowed are %4</source>
        <translation>%3 の %1「%2」は無効です：指定できる値は %4 です</translation>
    </message>
    <message>
        <source>A video with chapters gives one file per chapter,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (or as --name
says when it uses {chapter} or {chapter_title}),
tagged track n/total; all of a video&apos;s files are
kept, or none. Not with --all-tracks.</source>
        <translation>チャプターのある動画はチャプターごとに 1 つの
ファイル &lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt;
（--name が {chapter} または {chapter_title} を
使う場合はその指定どおり）になり、トラック番号
n/総数 のタグが付きます。動画のファイルはすべて
残すか、何も残さないかのどちらかです。
--all-tracks とは併用できません。</translation>
    </message>
    <message>
        <source>From a text subtitle track (the audio track&apos;s
language, else the default, else the first):
a synced &lt;name&gt;.lrc beside each file and the
text as its lyrics tag (not in WAV).</source>
        <translation>テキスト字幕トラック（音声トラックの言語、なければ
既定、それもなければ最初のもの）から、各ファイルの
横に同期した &lt;name&gt;.lrc を作り、テキストを歌詞タグ
に書き込みます（WAV を除く）。</translation>
    </message>
    <message>
        <source>Watch the named folders (with -r their sub-folders
too) and convert every video that appears in them
once it is complete, until stopped (SIGTERM,
SIGINT, SIGHUP); files that came meanwhile are
converted at the start. A journal in
$XDG_STATE_HOME/free-quillstone keeps what was
converted or failed: nothing is converted twice,
a failed video is tried again once it changed.
Needs no display. As a systemd user service:
systemctl --user enable --now
free-quillstone-watch@$(systemd-escape --path DIR).service
(options in ~/.config/free-quillstone/watch.env).</source>
        <translation>指定したフォルダー（-r を付けるとサブフォルダーも）
を監視し、そこに現れた各動画を書き込み完了後に変換
します。停止（SIGTERM、SIGINT、SIGHUP）まで続け、
それまでに届いたファイルは開始時に変換します。
$XDG_STATE_HOME/free-quillstone のジャーナルに変換
済みと失敗したものを記録します。同じものを二度変換
せず、失敗した動画は変更されたら再試行します。
ディスプレイは不要です。
systemd のユーザーサービスとして：
systemctl --user enable --now
free-quillstone-watch@$(systemd-escape --path DIR).service
（オプションは ~/.config/free-quillstone/watch.env）。</translation>
    </message>
    <message>
        <source>With --watch: a video is complete when its size
and time stayed the same this long and no writer
holds it (default 3).</source>
        <translation>--watch と併用：動画のサイズと時刻がこの秒数の間
変わらず、書き込み中のプロセスがなければ完了と
みなします（既定 3）。</translation>
    </message>
    <message>
        <source>With --watch: 0 stopped by a signal with nothing failed, 2 or 75 as above
for what failed while watching, 1 the folders cannot be watched.
</source>
        <translation>--watch 使用時：0 シグナルで停止し失敗なし、2 または 75 上記と同じ
（監視中の失敗）、1 フォルダーを監視できない。
</translation>
    </message>
    <message>
        <source>--split-chapters and --all-tracks cannot be combined</source>
        <translation>--split-chapters と --all-tracks は併用できません</translation>
    </message>
    <message>
        <source>invalid settle &apos;%1&apos;: give seconds from 0 to 3600</source>
        <translation>settle「%1」は無効です：0 ～ 3600 の秒数を指定してください</translation>
    </message>
    <message>
        <source>--settle needs --watch</source>
        <translation>--settle には --watch が必要です</translation>
    </message>
    <message>
        <source>--watch cannot be combined with %1</source>
        <translation>--watch は %1 と併用できません</translation>
    </message>
    <message>
        <source>--watch needs the folders to watch</source>
        <translation>--watch には監視するフォルダーの指定が必要です</translation>
    </message>
    <message>
        <source>--watch: &apos;%1&apos; is not a folder</source>
        <translation>--watch：「%1」はフォルダーではありません</translation>
    </message>
    <message>
        <source>Replace the characters FAT, exFAT and SMB storage
refuses (: &quot; &lt; &gt; ? * | \ and control characters)
with _ and drop dots and blanks at the end of a
name; done anyway where the output folder is on
such a file system.</source>
        <translation>FAT・exFAT・SMB が受け付けない文字(: &quot; &lt; &gt; ? * | \ と
制御文字)を _ に置き換え、名前の末尾の点と空白を
除きます。出力フォルダーがそのようなファイル
システム上にあるときは常に行います。</translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Component not installed.
Please download and install it from our site.</source>
        <translation>コンポーネントがインストールされていません。
当サイトからダウンロードしてインストールしてください。</translation>
    </message>
</context>
<context>
    <name>ConversionList</name>
    <message>
        <source>Conversion List</source>
        <translation>変換リスト</translation>
    </message>
    <message>
        <source>Videos to convert; Space plays, Enter shows the properties, F4 chooses the audio track, Delete removes</source>
        <translation>変換する動画。Space で再生、Enter でプロパティを表示、F4 で音声トラックを選択、Delete で削除</translation>
    </message>
</context>
<context>
    <name>ConversionListModel</name>
    <message>
        <source>Duration %1</source>
        <translation>長さ %1</translation>
    </message>
    <message>
        <source>Video %1</source>
        <translation>動画 %1</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>サイズ %1</translation>
    </message>
    <message>
        <source>Audio track %1 of %2: %3</source>
        <translation>音声トラック %1/%2：%3</translation>
    </message>
    <message>
        <source>No audio track</source>
        <translation>音声トラックなし</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>状態 %1</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 パーセント</translation>
    </message>
    <message>
        <source>Conversion List</source>
        <translation>変換リスト</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Removes %1 from the list</source>
        <translation>%1 をリストから削除します</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>EncoderOptionsDialog</name>
    <message>
        <source>Output Settings</source>
        <translation>出力設定</translation>
    </message>
    <message>
        <source>  Audio Settings  </source>
        <translation>  音声設定  </translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>エンコーダー</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Sampling Rate (Hz)</source>
        <translation>サンプリングレート (Hz)</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>ビットレート (kbps)</translation>
    </message>
    <message>
        <source>  Output  </source>
        <translation>  出力  </translation>
    </message>
    <message>
        <source>Use a video frame as cover art</source>
        <translation>動画のフレームをカバーアートに使用する</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Normalize loudness (EBU R128, −16 LUFS)</source>
        <translation>ラウドネスを正規化する（EBU R128、−16 LUFS）</translation>
    </message>
</context>
<context>
    <name>EndNotification</name>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>FileProperties::PropertiesWindow</name>
    <message>
        <source>File Properties</source>
        <translation>ファイルのプロパティ</translation>
    </message>
    <message>
        <source>The file&apos;s container and its streams</source>
        <translation>ファイルのコンテナーとストリーム</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>映像ストリーム</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>コーデック</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Color depth</source>
        <translation>色深度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Audio Stream %1</source>
        <translation>音声ストリーム %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Samplerate</source>
        <translation>サンプリングレート</translation>
    </message>
    <message>
        <source>Subtitles %1</source>
        <translation>字幕 %1</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>FilesList</name>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>リスト「%1」を読み込めません：%2</translation>
    </message>
</context>
<context>
    <name>IntakeController</name>
    <message>
        <source>Select Directory</source>
        <translation>ディレクトリの選択</translation>
    </message>
</context>
<context>
    <name>IntakeRunner</name>
    <message>
        <source>Error!</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not add file: %1</source>
        <translation>ファイルを追加できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>IntakeWorker</name>
    <message>
        <source>An unexpected error stopped adding files.</source>
        <translation>予期しないエラーのため、ファイルの追加が中止されました。</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>バスク語</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>ベンガル語</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>ブルガリア語</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>カタロニア語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>クロアチア語</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>チェコ語</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>デンマーク語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>エストニア語</translation>
    </message>
    <message>
        <source>Filipino</source>
        <translation>フィリピノ語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>フィンランド語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>ガリシア語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>ギリシャ語</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>ヘブライ語</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>ヒンディー語</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>ハンガリー語</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>アイスランド語</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>インドネシア語</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>アイルランド語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>ラテン語</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>ラトビア語</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>リトアニア語</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>マレー語</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>ノルウェー語(ブークモール)</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>ノルウェー語(ニーノシュク)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>ペルシア語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>ルーマニア語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>セルビア語</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>スロバキア語</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>スロベニア語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>タミル語</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>テルグ語</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>タイ語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ウクライナ語</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>ウルドゥー語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
</context>
<context>
    <name>ListStore</name>
    <message>
        <source>The saved list could not be read (%1); it was moved to %2</source>
        <translation>保存されたリストを読み込めませんでした（%1）。リストは %2 に移動されました</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1)</source>
        <translation>保存されたリストを読み込めませんでした（%1）</translation>
    </message>
    <message>
        <source>1 video of the saved list is gone; it was left out</source>
        <translation>保存されたリストの動画 1 件が見つからないため、除外しました</translation>
    </message>
    <message numerus="yes">
        <source>%n videos of the saved list are gone; they were left out</source>
        <translation>
            <numerusform>保存されたリストの動画 %n 件が見つからないため、除外しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Add Video</source>
        <translation>動画を追加</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>ファイルのプロパティ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop converting</comment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>Encoder Options</source>
        <translation>エンコーダーのオプション</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>アプリケーションを終了します</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop the preview</comment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>File</source>
        <comment>menu</comment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>menu</comment>
        <translation>操作</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>menu</comment>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Operation in progress. Please wait...</source>
        <translation>処理中です。しばらくお待ちください…</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>ヘルプファイル %1 を開けません</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>unclosed { in the file name pattern</source>
        <translation>ファイル名のパターンに閉じられていない { があります</translation>
    </message>
    <message>
        <source>the file name pattern is empty</source>
        <translation>ファイル名のパターンが空です</translation>
    </message>
    <message>
        <source>unknown field {%1} in the file name pattern: allowed are %2</source>
        <translation>ファイル名のパターンに不明なフィールド {%1} があります：使用できるのは %2 です</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>ファイル名のパターンから空の名前ができます</translation>
    </message>
</context>
<context>
    <name>OverwriteDialog</name>
    <message>
        <source>Output file already exists</source>
        <translation>出力ファイルは既に存在します</translation>
    </message>
    <message>
        <source>Output file already exists. Would you like to overwrite it?</source>
        <translation>出力ファイルは既に存在します。上書きしますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>新しい名前を入力</translation>
    </message>
    <message>
        <source>Apply action to the all files</source>
        <translation>すべてのファイルに適用する</translation>
    </message>
    <message>
        <source>%1

You can change the default action in program settings.</source>
        <translation>%1

既定の動作はプログラムの設定で変更できます。</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか？</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Where the preview plays, in percent of the video</source>
        <translation>プレビューの再生位置（動画全体に対する割合）</translation>
    </message>
    <message>
        <source>Preview time</source>
        <translation>プレビュー時間</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Picture of the selected video while it plays</source>
        <translation>再生中の選択した動画の映像</translation>
    </message>
</context>
<context>
    <name>PresetChooser</name>
    <message>
        <source>Output formats</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Presets of the chosen format; Enter takes one</source>
        <translation>選択した形式のプリセット。Enter で決定</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Original audio (no re-encoding)</source>
        <translation>元の音声（再エンコードなし）</translation>
    </message>
    <message>
        <source>CD quality</source>
        <translation>CD 品質</translation>
    </message>
    <message>
        <source>For Mobile Devices</source>
        <translation>モバイル機器向け</translation>
    </message>
    <message>
        <source>FM Radio Quality</source>
        <translation>FM ラジオ品質</translation>
    </message>
    <message>
        <source>Voice Recordings</source>
        <translation>音声録音</translation>
    </message>
    <message>
        <source>DVD Audio</source>
        <translation>DVD オーディオ</translation>
    </message>
    <message>
        <source>Audio CD</source>
        <translation>オーディオ CD</translation>
    </message>
    <message>
        <source>FM Radio</source>
        <translation>FM ラジオ</translation>
    </message>
    <message>
        <source>Lossless FLAC</source>
        <translation>ロスレス FLAC</translation>
    </message>
    <message>
        <source>Lossless FLAC 24-bit</source>
        <translation>ロスレス FLAC 24 ビット</translation>
    </message>
    <message>
        <source>Opus voice 48 kbps</source>
        <translation>Opus 音声 48 kbps</translation>
    </message>
    <message>
        <source>Bit-exact copy</source>
        <translation>ビット単位の完全コピー</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>ソースと同じ</translation>
    </message>
    <message>
        <source>rate and channels</source>
        <translation>サンプルレートとチャンネル</translation>
    </message>
    <message>
        <source>source rate</source>
        <translation>ソースのサンプルレート</translation>
    </message>
    <message>
        <source>source channels</source>
        <translation>ソースのチャンネル</translation>
    </message>
    <message>
        <source>CD Quality</source>
        <translation>CD 品質</translation>
    </message>
    <message>
        <source>FLAC, source depth (float: 24-bit, not identical)</source>
        <translation>FLAC、ソースのビット深度 (浮動小数点：24 ビット、同一ではない)</translation>
    </message>
    <message>
        <source>FLAC 24-bit (float: not identical)</source>
        <translation>FLAC 24 ビット (浮動小数点：同一ではない)</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>ffmpeg not found</source>
        <translation>ffmpeg が見つかりません</translation>
    </message>
    <message>
        <source>ffmpeg ended with exit code %1</source>
        <translation>ffmpeg が終了コード %1 で終了しました</translation>
    </message>
    <message>
        <source>Failed to execute %1 : %2</source>
        <extracomment>%1 is the command line, %2 the system&apos;s error number.</extracomment>
        <translation>%1 を実行できません：%2</translation>
    </message>
    <message>
        <source>Cannot execute empty command-line</source>
        <translation>空のコマンドラインは実行できません</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>ディスククォータを超えました</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>予期しないエラー</translation>
    </message>
    <message>
        <source>conversion failed</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>エンコーダーは何も書き込みませんでした</translation>
    </message>
    <message>
        <source>could not write the tags: %1</source>
        <translation>タグを書き込めませんでした：%1</translation>
    </message>
    <message>
        <source>%1: no scratch folder</source>
        <extracomment>%1 is the folder of temporary files.</extracomment>
        <translation>%1：一時フォルダーがありません</translation>
    </message>
    <message>
        <source>cannot read the output</source>
        <translation>出力ファイルを読み込めません</translation>
    </message>
    <message>
        <source>no audio stream in the output</source>
        <translation>出力ファイルに音声ストリームがありません</translation>
    </message>
    <message>
        <source>the output holds %1 audio streams</source>
        <translation>出力ファイルに音声ストリームが %1 個あります</translation>
    </message>
    <message>
        <source>output is %1, expected %2</source>
        <extracomment>%1 and %2 are codec names (&quot;mp3&quot;, &quot;opus&quot;).</extracomment>
        <translation>出力は %1 ですが、%2 のはずです</translation>
    </message>
    <message>
        <source>the video&apos;s sound ends at %1 of %2; the video file may be cut</source>
        <extracomment>%1 and %2 are times (&quot;0:00:05 of 0:00:10&quot;).</extracomment>
        <translation>動画の音声が %1（全体 %2）で終わっています。動画ファイルが途中で切れている可能性があります</translation>
    </message>
    <message>
        <source>no audio in the output</source>
        <translation>出力ファイルに音声がありません</translation>
    </message>
    <message>
        <source>the output has %1 Hz and %2 channels, the source %3 Hz and %4 channels</source>
        <translation>出力は %1 Hz・%2 チャンネル、ソースは %3 Hz・%4 チャンネルです</translation>
    </message>
    <message>
        <source>the output&apos;s samples at %1 cannot be matched with the source&apos;s</source>
        <extracomment>%1 is a time in the track.</extracomment>
        <translation>出力の %1 のサンプルをソースのサンプルと対応付けられません</translation>
    </message>
    <message>
        <source>the output&apos;s samples differ from the source&apos;s at %1 (channel %2)</source>
        <extracomment>%1 is a time in the track, %2 a channel number.</extracomment>
        <translation>出力のサンプルが %1 でソースと異なります（チャンネル %2）</translation>
    </message>
    <message>
        <source>no audio track</source>
        <translation>音声トラックがありません</translation>
    </message>
    <message>
        <source>no audio track %1</source>
        <extracomment>%1 is the number of the audio track asked for.</extracomment>
        <translation>音声トラック %1 がありません</translation>
    </message>
    <message>
        <source>output exists</source>
        <translation>出力ファイルが存在します</translation>
    </message>
    <message>
        <source>output appeared meanwhile</source>
        <translation>出力ファイルがその間に作られました</translation>
    </message>
    <message>
        <source>the output would replace the input</source>
        <translation>出力ファイルが入力ファイルを置き換えてしまいます</translation>
    </message>
    <message>
        <source>the video&apos;s folder lies outside the added folder</source>
        <translation>動画のフォルダーが追加したフォルダーの外にあります</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>ファイル名のパターンから空の名前ができます</translation>
    </message>
    <message>
        <source>the video&apos;s name gives no folder name</source>
        <translation>動画の名前からフォルダー名を作れません</translation>
    </message>
    <message>
        <source>the output is gone</source>
        <translation>出力ファイルがなくなっています</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>出力フォルダーが存在しません</translation>
    </message>
    <message>
        <source>the output would go outside the output folder</source>
        <translation>出力ファイルが出力フォルダーの外に出てしまいます</translation>
    </message>
    <message>
        <source>the folder %1 leads outside the output folder</source>
        <translation>フォルダー %1 は出力フォルダーの外を指しています</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <extracomment>%2 is the system&apos;s error text.</extracomment>
        <translation>フォルダー %1 を作成できませんでした：%2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>path too long</source>
        <translation>パスが長すぎます</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>出力ファイルを書き込めませんでした：%1</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>出力ファイルがありません</translation>
    </message>
    <message>
        <source>the output name is taken by a folder</source>
        <translation>出力ファイル名はフォルダーが使っています</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>動画ファイルではありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>not a readable video</source>
        <translation>読み込めない動画です</translation>
    </message>
    <message>
        <source>could not add the file</source>
        <translation>ファイルを追加できませんでした</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <extracomment>%1 is the number of an audio track, %2 why its file failed.</extracomment>
        <translation>音声トラック %1：%2</translation>
    </message>
    <message>
        <source>chapter %1: %2</source>
        <extracomment>%1 is the number of a chapter, %2 why its file failed.</extracomment>
        <translation>チャプター %1：%2</translation>
    </message>
    <message>
        <source>chapter %1</source>
        <translation>チャプター %1</translation>
    </message>
    <message>
        <source>chapter %1 &quot;%2&quot;</source>
        <extracomment>%1 is the chapter&apos;s number, %2 its title.</extracomment>
        <translation>チャプター %1「%2」</translation>
    </message>
    <message>
        <source>%1: starts after the end of the video, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1：動画の終わりより後に始まるため、スキップしました</translation>
    </message>
    <message>
        <source>%1: empty, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1：空のため、スキップしました</translation>
    </message>
    <message>
        <source>%1: starts with the next chapter, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1：次のチャプターと同時に始まるため、スキップしました</translation>
    </message>
    <message>
        <source>%1: overlaps the next chapter, cut where that starts</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1：次のチャプターと重なるため、その開始位置で切りました</translation>
    </message>
    <message>
        <source>%1: runs past the end of the video, cut there</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1：動画の終わりを越えるため、そこで切りました</translation>
    </message>
    <message>
        <source>%1: no known end, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1：終わりが不明なため、スキップしました</translation>
    </message>
    <message>
        <source>subtitles not read: %1</source>
        <extracomment>%1 is FFmpeg&apos;s error text.</extracomment>
        <translation>字幕を読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>no lyrics: the subtitles are pictures (%1), not text</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>歌詞なし：字幕が画像（%1）で、テキストではありません</translation>
    </message>
    <message>
        <source>no lyrics: no decoder for the %1 subtitles</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>歌詞なし：%1 字幕のデコーダーがありません</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded: %2</source>
        <extracomment>%1 is a subtitle format&apos;s name, %2 FFmpeg&apos;s error text.</extracomment>
        <translation>歌詞なし：%1 字幕をデコードできません：%2</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>歌詞なし：%1 字幕をデコードできません</translation>
    </message>
    <message>
        <source>no .lrc written: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation>.lrc を書き込めませんでした：%1</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>ファイルが途中で切れています</translation>
    </message>
    <message>
        <source>not a list file</source>
        <translation>リストファイルではありません</translation>
    </message>
    <message>
        <source>made by a newer version of the program (format %1)</source>
        <translation>新しいバージョンのプログラムで作成されています（形式 %1）</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>ファイルが壊れています</translation>
    </message>
    <message>
        <source>cannot sync the folder</source>
        <translation>フォルダーを同期できません</translation>
    </message>
    <message>
        <source>not a journal of this version</source>
        <translation>このバージョンのジャーナルではありません</translation>
    </message>
    <message>
        <source>a damaged entry</source>
        <translation>壊れた項目があります</translation>
    </message>
    <message>
        <source>another run is converting it</source>
        <translation>別の実行が変換中です</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>ファイルが %1 MB を超えています</translation>
    </message>
    <message>
        <source>the video made the reader crash</source>
        <translation>動画の読み取り中に読み取り処理がクラッシュしました</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Between two reasons or notes about one file.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 before it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1：直前の %2 から %3 までの音声を含めます</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 after it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1：直後の %2 から %3 までの音声を含めます</translation>
    </message>
    <message>
        <source>the sound from %1 to %2 lies in no chapter: a file of its own</source>
        <extracomment>%1 and %2 are times in the video.</extracomment>
        <translation>%1 から %2 までの音声はどのチャプターにもありません：単独のファイルにします</translation>
    </message>
    <message>
        <source>the output&apos;s sound lasts %1, longer than the %2 asked for</source>
        <extracomment>%1 and %2 are lengths (&quot;0:00:05.2&quot;).</extracomment>
        <translation>出力の音声の長さは %1 で、求めた %2 より長いです</translation>
    </message>
</context>
<context>
    <name>RowState</name>
    <message>
        <source>Ready!</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>音声なし</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>不完全</translation>
    </message>
    <message>
        <source>Not identical</source>
        <translation>不一致</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>free-quillstone: &apos;%1&apos; is not a folder</source>
        <translation>free-quillstone: 「%1」はフォルダーではありません</translation>
    </message>
    <message>
        <source>free-quillstone: output folder &apos;%1&apos; does not exist</source>
        <translation>free-quillstone: 出力フォルダー「%1」は存在しません</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>設定ページ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Decode files to same folder as original file</source>
        <translation>元のファイルと同じフォルダーに出力する</translation>
    </message>
    <message>
        <source>Open the output folder when finished</source>
        <translation>完了したら出力フォルダーを開く</translation>
    </message>
    <message>
        <source>Recurse SubFolders. Converter will look into all subfolders for audio files.</source>
        <translation>サブフォルダーも検索する。すべてのサブフォルダー内のファイルを探します。</translation>
    </message>
    <message>
        <source>Prompt before overwriting existing files</source>
        <translation>既存のファイルを上書きする前に確認する</translation>
    </message>
    <message>
        <source>Check for Updates at Startup</source>
        <translation>起動時に更新を確認する</translation>
    </message>
    <message>
        <source>Accept every common video format</source>
        <translation>一般的な動画形式をすべて受け付ける</translation>
    </message>
    <message>
        <source>Restore the list at start</source>
        <translation>起動時にリストを復元する</translation>
    </message>
    <message>
        <source>Simultaneous conversions</source>
        <translation>同時変換数</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Writes each audio file beside its video instead of into the output folder.</source>
        <translation>各音声ファイルを出力フォルダーではなく、元の動画と同じ場所に書き込みます。</translation>
    </message>
    <message>
        <source>Shows the output folder in the file manager when a conversion ends.</source>
        <translation>変換が終わるとファイルマネージャーで出力フォルダーを表示します。</translation>
    </message>
    <message>
        <source>Add Folder also adds the videos of all sub-folders.</source>
        <translation>「フォルダーを追加」でサブフォルダー内の動画もすべて追加します。</translation>
    </message>
    <message>
        <source>Asks before an existing audio file is replaced; otherwise it is overwritten.</source>
        <translation>既存の音声ファイルを置き換える前に確認します。オフの場合は上書きします。</translation>
    </message>
    <message>
        <source>Looks for a newer version of the program when it starts.</source>
        <translation>起動時にプログラムの新しいバージョンを確認します。</translation>
    </message>
    <message>
        <source>Takes every common video type (MP4, WebM and others) when files and folders are added; otherwise only AVI, DivX, MPEG, M4V, WMV, ASF, MKV and MOV files.</source>
        <translation>ファイルやフォルダーを追加するとき、一般的な動画形式（MP4、WebM など）をすべて受け付けます。オフの場合は AVI、DivX、MPEG、M4V、WMV、ASF、MKV、MOV ファイルのみです。</translation>
    </message>
    <message>
        <source>Brings back the conversion list with each video&apos;s status when the program starts again, also after a crash; converted videos are not converted twice.</source>
        <translation>プログラムを再起動したとき（クラッシュ後も含む）、変換リストを各動画の状態とともに復元します。変換済みの動画が再度変換されることはありません。</translation>
    </message>
    <message>
        <source>How many files are converted at the same time. Auto runs one per processor core.</source>
        <translation>同時に変換するファイルの数。「自動」ではプロセッサーのコアごとに 1 つ実行します。</translation>
    </message>
    <message>
        <source>Web-site:</source>
        <translation>Web サイト：</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>メール：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>フォルダー構造を維持する</translation>
    </message>
    <message>
        <source>The audio of a video found in an added folder goes into the same sub-folders of the output folder as the video below the added folder.</source>
        <translation>追加したフォルダー内で見つかった動画の音声は、追加したフォルダーからその動画までと同じ、出力フォルダー内のサブフォルダーに書き込まれます。</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>出力ファイル名</translation>
    </message>
    <message>
        <source>How the audio files are named: {name} is the video&apos;s file name; {title}, {artist}, {album}, {date}, {track} and {lang} come from the video&apos;s tags, and a field the video lacks is left out with its separators.</source>
        <translation>音声ファイルの名前の付け方。{name} は動画のファイル名、{title}、{artist}、{album}、{date}、{track}、{lang} は動画のタグから取得されます。動画にないフィールドは区切り文字ごと省略されます。</translation>
    </message>
    <message>
        <source>Fields: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</source>
        <translation>フィールド：{name}、{title}、{artist}、{album}、{date}、{track}、{lang}</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>バージョン %1（%2）</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>A new language applies when the program starts again.</source>
        <translation>新しい言語はプログラムの再起動後に適用されます。</translation>
    </message>
    <message>
        <source>The language of the program&apos;s texts. System default follows the desktop&apos;s language when the program has it, else English.</source>
        <translation>プログラムの表示言語。「システムの既定」では、デスクトップの言語に対応していればその言語を、それ以外の場合は英語を使います。</translation>
    </message>
    <message>
        <source>Light or dark colours. System follows the desktop&apos;s choice and switches with it.</source>
        <translation>明るい配色または暗い配色。「システム」ではデスクトップの設定に従い、その変更にも追従します。</translation>
    </message>
    <message>
        <source>Preferred audio languages</source>
        <translation>優先する音声の言語</translation>
    </message>
    <message>
        <source>Every audio track to its own file</source>
        <translation>音声トラックごとに個別のファイルにする</translation>
    </message>
    <message>
        <source>A video added to the list starts with its first audio track in the first of these languages it has (ISO 639 codes or English names, separated by commas), else with its default track. Commentary and tracks for the visually or hearing impaired are passed over.</source>
        <translation>リストに追加した動画では、動画が持つ以下の言語のうち最初の言語の最初の音声トラック（ISO 639 コードまたは英語名、カンマ区切り）が選ばれ、該当しない場合は既定のトラックが選ばれます。解説や視覚・聴覚障害者向けのトラックは除外されます。</translation>
    </message>
    <message>
        <source>Converts every audio track of a video into a file of its own, named after the track&apos;s language or number; either all of a video&apos;s files are written or none.</source>
        <translation>動画の各音声トラックを、トラックの言語または番号を名前に付けた個別のファイルに変換します。動画のファイルはすべて書き込まれるか、何も書き込まれないかのどちらかです。</translation>
    </message>
    <message>
        <source>%1: use ISO 639 codes or English names.</source>
        <translation>%1：ISO 639 コードまたは英語名を使用してください。</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>チャプターで分割</translation>
    </message>
    <message>
        <source>Lyrics from subtitles</source>
        <translation>字幕から歌詞を作成</translation>
    </message>
    <message>
        <source>Names for FAT and exFAT storage</source>
        <translation>FAT・exFAT 用のファイル名</translation>
    </message>
    <message>
        <source>Replaces the characters that memory cards, phones, car stereos and Windows shares refuse (: &quot; &lt; &gt; ? * | \) with _ in the names of the audio files. Where the output folder is on such storage this is done anyway.</source>
        <translation>メモリーカード、電話、カーステレオ、Windows 共有が受け付けない文字(: &quot; &lt; &gt; ? * | \)を、オーディオファイルの名前で _ に置き換えます。出力フォルダーがそのような記憶装置上にある場合は常に行います。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>free-quillstone: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?); use --automate to convert without a window</source>
        <translation>free-quillstone: ディスプレイを開けません（DISPLAY または WAYLAND_DISPLAY は設定されていますか？）。ウィンドウなしで変換するには --automate を使ってください</translation>
    </message>
    <message>
        <source>free-quillstone: this build has no window; use --automate to convert without one</source>
        <translation>free-quillstone: このビルドにはウィンドウがありません。ウィンドウなしで変換するには --automate を使ってください</translation>
    </message>
</context>
<context>
    <name>TrackChoice</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>不明な言語「%1」</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not download file version information from: %1</source>
        <translation>ファイルのバージョン情報をダウンロードできませんでした：%1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>There is a new version %1 of this program%3available at %2%3Do you want to download it now?</source>
        <extracomment>%3 is a line break.</extracomment>
        <translation>このプログラムの新しいバージョン %1 が%3%2 で入手できます。%3今すぐダウンロードしますか？</translation>
    </message>
    <message>
        <source>You already have the latest version %1 of this program</source>
        <translation>このプログラムは最新バージョン %1 です</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov);;Other Video Files (%2)</source>
        <translation>動画ファイル (%1);;AVI ファイル (*.avi);;DivX ファイル (*.div *.divx);;MPEG ファイル (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Matroska ファイル (*.mkv);;QuickTime ファイル (*.mov);;その他の動画ファイル (%2)</translation>
    </message>
</context>
<context>
    <name>WaitDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>  Adding Video Files...</source>
        <translation>  動画ファイルを追加しています…</translation>
    </message>
</context>
<context>
    <name>WatchJournal</name>
    <message>
        <source>another watcher already watches these folders (%1 is locked)</source>
        <translation>別の監視プロセスがすでにこれらのフォルダーを監視しています（%1 はロックされています）</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>%1 をロックできません</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal could not be read (%1); it was moved to %2</source>
        <translation>free-quillstone: 監視ジャーナルを読み込めませんでした（%1）。%2 に移動しました</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 could not be read (%2)</source>
        <translation>free-quillstone: 監視ジャーナル %1 を読み込めませんでした（%2）</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 is written again</source>
        <translation>free-quillstone: 監視ジャーナル %1 への書き込みを再開しました</translation>
    </message>
    <message>
        <source>free-quillstone: cannot write the watch journal %1: %2; trying again later</source>
        <translation>free-quillstone: 監視ジャーナル %1 に書き込めません：%2。後で再試行します</translation>
    </message>
</context>
<context>
    <name>WatchRun</name>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>出力フォルダー「%1」は存在しません</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is gone; it is watched again when it is back</source>
        <translation>free-quillstone: 監視中のフォルダー %1 がなくなりました。戻ったら再び監視します</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is back</source>
        <translation>free-quillstone: 監視中のフォルダー %1 が戻りました</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 now leads to %2; it is watched there</source>
        <translation>free-quillstone: 監視中のフォルダー %1 は %2 を指すようになりました。そちらを監視します</translation>
    </message>
    <message>
        <source>free-quillstone: %1 changed after it was converted; its output is made again</source>
        <translation>free-quillstone: %1 は変換後に変更されました。出力を作り直します</translation>
    </message>
    <message>
        <source>free-quillstone: watching %1</source>
        <translation>free-quillstone: %1 を監視しています</translation>
    </message>
    <message>
        <source>cannot watch folders: %1</source>
        <translation>フォルダーを監視できません：%1</translation>
    </message>
</context>
</TS>
