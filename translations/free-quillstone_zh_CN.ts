<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AutomaticRun</name>
    <message>
        <source>free-quillstone: no files or folders to convert</source>
        <translation>free-quillstone: 没有要转换的文件或文件夹</translation>
    </message>
    <message>
        <source>free-quillstone: cannot keep the log %1: %2</source>
        <translation>free-quillstone: 无法保留日志 %1：%2</translation>
    </message>
</context>
<context>
    <name>BatchDriver</name>
    <message>
        <source>%1 converted, %2 skipped, %3 failed</source>
        <extracomment>A summary of counts; a form like &quot;Converted: %1, skipped: %2, failed: %3&quot; keeps it free of plurals.</extracomment>
        <translation>已转换：%1，已跳过：%2，失败：%3</translation>
    </message>
    <message>
        <source>Output folder does not exists! Please select another folder.</source>
        <translation>输出文件夹不存在！请选择其他文件夹。</translation>
    </message>
    <message>
        <source>Conversion list is empty. Please add files before start conversion.</source>
        <translation>转换列表为空。请先添加文件再开始转换。</translation>
    </message>
    <message>
        <source>Conversion already started</source>
        <translation>转换已开始</translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>操作正在进行</translation>
    </message>
    <message>
        <source>Conversion process interrupted by user</source>
        <translation>转换过程已被用户中断</translation>
    </message>
    <message>
        <source>Conversion process completed</source>
        <translation>转换过程已完成</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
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
        <translation>%1× 实时速度</translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>剩余约 %1</translation>
    </message>
</context>
<context>
    <name>BottomPanel</name>
    <message>
        <source>Conversion progress</source>
        <translation>转换进度</translation>
    </message>
    <message>
        <source>Conversion speed and time left</source>
        <translation>转换速度和剩余时间</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>输出格式：</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>输出格式</translation>
    </message>
    <message>
        <source>The format and preset of the audio files; Space or F4 chooses another</source>
        <translation>音频文件的格式和预设；按空格键或 F4 可另选</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>输出文件夹：</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Where the audio files go; F4 or Alt+Down chooses a folder</source>
        <translation>音频文件的保存位置；按 F4 或 Alt+下箭头可选择文件夹</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>关注我们</translation>
    </message>
    <message>
        <source>Follow us on Facebook</source>
        <translation>在 Facebook 上关注我们</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>在 Twitter 上关注我们</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择目录</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Convert the named files and folders, then exit;
needs no display.</source>
        <translation>转换指定的文件和文件夹，然后退出；
无需显示器。</translation>
    </message>
    <message>
        <source>Write the audio files into &lt;dir&gt;.</source>
        <translation>将音频文件写入 &lt;dir&gt;。</translation>
    </message>
    <message>
        <source>Write each audio file beside its video.</source>
        <translation>将每个音频文件写在其视频旁边。</translation>
    </message>
    <message>
        <source>Also take videos from sub-folders of named folders.</source>
        <translation>同时从指定文件夹的子文件夹中获取视频。</translation>
    </message>
    <message>
        <source>Keep the folder structure: the audio of a video
found in a named folder goes into the same
sub-folders of the output folder.</source>
        <translation>保留文件夹结构：在指定文件夹中找到的视频，
其音频写入输出文件夹中相同的
子文件夹。</translation>
    </message>
    <message>
        <source>Output file name from the video&apos;s name and tags,
e.g. &apos;{artist} - {title}&apos;; fields: {name} (the
default), {title}, {artist}, {album}, {date},
{track}, {lang}, {chapter}, {chapter_title}.</source>
        <translation>根据视频的名称和标签生成输出文件名，
例如 &apos;{artist} - {title}&apos;；字段：{name}（默认），
{title}、{artist}、{album}、{date}、
{track}、{lang}、{chapter}、{chapter_title}。</translation>
    </message>
    <message>
        <source>Use the preset with this caption (any letter case).</source>
        <translation>使用具有此标题的预设（不区分大小写）。</translation>
    </message>
    <message>
        <source>Output format: %1.</source>
        <extracomment>%1 is the list of format names (mp3, wav, ...), typed as they are.</extracomment>
        <translation>输出格式：%1。</translation>
    </message>
    <message>
        <source>Audio codec of the format.</source>
        <translation>格式的音频编解码器。</translation>
    </message>
    <message>
        <source>Sample rate, or source: the source&apos;s (the nearest
one the format can write).</source>
        <extracomment>&quot;source&quot; is typed as it is: keep it in English.</extracomment>
        <translation>采样率，或 source：与源相同（取该格式
可写入的最接近值）。</translation>
    </message>
    <message>
        <source>Bit rate.</source>
        <translation>比特率。</translation>
    </message>
    <message>
        <source>Channels: mono, stereo, 5.1, 7.1, or source: the
source&apos;s (MP3 at most stereo).</source>
        <extracomment>mono, stereo, 5.1, 7.1 and source are typed as they are: keep them in English.</extracomment>
        <translation>声道：mono、stereo、5.1、7.1，或 source：
与源相同（MP3 最多为立体声）。</translation>
    </message>
    <message>
        <source>Audio track of every video, counted from 1.</source>
        <translation>每个视频的音轨，从 1 开始计数。</translation>
    </message>
    <message>
        <source>Take the first audio track in the first of these
languages that a video has (ISO 639 codes or
English names, comma-separated: jpn,eng); else
the default track. Commentary and tracks for the
visually or hearing impaired are passed over.
-t wins when both are given.</source>
        <translation>在视频所具有的以下语言中，取第一种语言的
第一条音轨（ISO 639 代码或英文名称，以逗号
分隔：jpn,eng）；否则取默认音轨。解说音轨
以及为视障或听障人士提供的音轨会被跳过。
同时给出时以 -t 为准。</translation>
    </message>
    <message>
        <source>Every audio track of a video to its own file,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (or &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
all of a video&apos;s files are kept, or none; -t and
--track-lang have no effect then.</source>
        <translation>将视频的每条音轨分别写入各自的文件，
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt;（或 &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;）；
一个视频的文件要么全部保留，要么全不保留；
此时 -t 和 --track-lang 不起作用。</translation>
    </message>
    <message>
        <source>When an output exists: ask, skip, overwrite, rename,
or verify: skip it only when it holds the video&apos;s
whole sound, else convert again.</source>
        <extracomment>ask, skip, overwrite, rename and verify are typed as they are: keep them in English.</extracomment>
        <translation>输出已存在时：ask、skip、overwrite、rename
或 verify：仅当其包含视频的完整声音时才跳过，
否则重新转换。</translation>
    </message>
    <message>
        <source>Conversions at once, 1 to 256; 0 = one per core.</source>
        <translation>同时进行的转换数，1 到 256；0 = 每个核心一个。</translation>
    </message>
    <message>
        <source>Print only failures.</source>
        <translation>只显示失败项。</translation>
    </message>
    <message>
        <source>Also take the files and folders named in &lt;file&gt;,
one per line (- reads standard input); empty lines
are ignored, a CR ending a line is not part of
the name.</source>
        <translation>同时获取 &lt;file&gt; 中列出的文件和文件夹，每行
一个（- 表示读取标准输入）；空行会被忽略，
行尾的 CR 不属于名称的一部分。</translation>
    </message>
    <message>
        <source>Names in the --files-from list end with NUL
instead of a line end (find -print0); the report&apos;s
Done:, Skipped: and Failed: records end with NUL.</source>
        <extracomment>Done:, Skipped: and Failed: are printed in English: keep them.</extracomment>
        <translation>--files-from 列表中的名称以 NUL 结尾，而不是
换行（find -print0）；报告中的 Done:、Skipped:
和 Failed: 记录以 NUL 结尾。</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout for each input,
then a summary object; other lines go to stderr.</source>
        <translation>每个输入在 stdout 上输出一行 JSON 对象，
最后输出一个汇总对象；其他行输出到 stderr。</translation>
    </message>
    <message>
        <source>Append the same JSON lines to &lt;file&gt; (runs at
once may share it).</source>
        <translation>将相同的 JSON 行追加到 &lt;file&gt;（同时运行的
多个进程可共用它）。</translation>
    </message>
    <message>
        <source>Print what would be converted into which file;
convert and write nothing.</source>
        <translation>显示将把什么转换为哪个文件；
不转换，也不写入任何内容。</translation>
    </message>
    <message>
        <source>Neither read nor write the stored settings; the
output folder is then the current one unless -o.</source>
        <translation>既不读取也不写入已保存的设置；除非指定 -o，
否则输出文件夹为当前文件夹。</translation>
    </message>
    <message>
        <source>Start the window with an empty list and leave the
saved list as it is.</source>
        <translation>启动窗口时使用空列表，并保持已保存的
列表不变。</translation>
    </message>
    <message>
        <source>Keep the ffmpeg output of each failed file as
&lt;dir&gt;/&lt;name&gt;.log.</source>
        <translation>将每个失败文件的 ffmpeg 输出保存为
&lt;dir&gt;/&lt;name&gt;.log。</translation>
    </message>
    <message>
        <source>End of options; every following argument is a file
or folder.</source>
        <translation>选项结束；之后的每个参数都是文件
或文件夹。</translation>
    </message>
    <message>
        <source>Usage: free-quillstone [options] [files and folders...]
       free-quillstone /AUTOMATE [files and folders...]
Extracts the sound of video files into audio files.
</source>
        <translation>用法：free-quillstone [选项] [文件和文件夹…]
      free-quillstone /AUTOMATE [文件和文件夹…]
将视频文件中的声音提取为音频文件。
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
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
        <translation>选项仅对本次运行有效，不会被保存。
退出状态：0 全部已转换或已跳过，1 没有要转换的内容，
2 输入有误（不是视频、没有音频、无法读取、无损输出
不一致：重试也无济于事；两类失败同时出现时亦然），
75 被中断、编码器被终止、写入失败或磁盘已满
（重试可能有效），64 命令行错误。
</translation>
    </message>
    <message>
        <source>invalid track &apos;%1&apos;: give a number from 1</source>
        <translation>无效的音轨“%1”：请给出从 1 开始的数字</translation>
    </message>
    <message>
        <source>invalid track-lang: %1: give ISO 639 codes or English language names</source>
        <translation>无效的 track-lang：%1：请给出 ISO 639 代码或英文语言名称</translation>
    </message>
    <message>
        <source>invalid jobs &apos;%1&apos;: allowed are 0 (one per core) to %2</source>
        <translation>无效的 jobs “%1”：允许的值为 0（每个核心一个）到 %2</translation>
    </message>
    <message>
        <source>invalid on-exists &apos;%1&apos;: allowed are %2</source>
        <translation>无效的 on-exists “%1”：允许的值为 %2</translation>
    </message>
    <message>
        <source>free-quillstone: %1
Try &apos;free-quillstone --help&apos; for more information.
</source>
        <translation>free-quillstone: %1
请尝试执行“free-quillstone --help”来获取更多信息。
</translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;: allowed are %2</source>
        <translation>未知的预设“%1”：允许的值为 %2</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: allowed are %2</source>
        <translation>未知的格式“%1”：允许的值为 %2</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not a %2 preset</source>
        <translation>预设“%1”不是 %2 预设</translation>
    </message>
    <message>
        <source>unknown codec &apos;%1&apos; for %2: allowed are %3</source>
        <translation>%2 的未知编解码器“%1”：允许的值为 %3</translation>
    </message>
    <message>
        <source>invalid %1 &apos;%2&apos; for %3: allowed are %4</source>
        <translation>%3 的 %1 “%2”无效：允许的值为 %4</translation>
    </message>
    <message>
        <source>A video with chapters gives one file per chapter,
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt; (or as --name
says when it uses {chapter} or {chapter_title}),
tagged track n/total; all of a video&apos;s files are
kept, or none. Not with --all-tracks.</source>
        <translation>有章节的视频会为每个章节生成一个文件，
&lt;name&gt;/&lt;nn&gt; - &lt;chapter title&gt;.&lt;ext&gt;（若 --name 使用了
{chapter} 或 {chapter_title}，则按 --name 命名），
并将曲目编号标记为 n/总数；一个视频的文件要么全部
保留，要么全不保留。不能与 --all-tracks 同时使用。</translation>
    </message>
    <message>
        <source>From a text subtitle track (the audio track&apos;s
language, else the default, else the first):
a synced &lt;name&gt;.lrc beside each file and the
text as its lyrics tag (not in WAV).</source>
        <translation>从文本字幕轨（音轨的语言，否则默认字幕轨，
否则第一条）生成：每个文件旁的同步 &lt;name&gt;.lrc，
以及作为其歌词标签的文本（WAV 除外）。</translation>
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
        <translation>监视指定的文件夹（使用 -r 时也包括其子文件夹），
并在其中出现的每个视频完整后将其转换，直到被停止
（SIGTERM、SIGINT、SIGHUP）；此前到来的文件会在
启动时转换。$XDG_STATE_HOME/free-quillstone 中的
监视记录保存已转换和失败的文件：不会重复转换，
失败的视频在发生变化后会重试。无需显示器。
作为 systemd 用户服务：
systemctl --user enable --now
free-quillstone-watch@$(systemd-escape --path DIR).service
（选项位于 ~/.config/free-quillstone/watch.env）。</translation>
    </message>
    <message>
        <source>With --watch: a video is complete when its size
and time stayed the same this long and no writer
holds it (default 3).</source>
        <translation>与 --watch 一起使用：视频的大小和时间在此秒数内
保持不变，且没有写入者占用它时，视为完整（默认 3）。</translation>
    </message>
    <message>
        <source>With --watch: 0 stopped by a signal with nothing failed, 2 or 75 as above
for what failed while watching, 1 the folders cannot be watched.
</source>
        <translation>使用 --watch 时：0 被信号停止且没有失败，2 或 75 同上，
表示监视期间的失败，1 无法监视文件夹。
</translation>
    </message>
    <message>
        <source>--split-chapters and --all-tracks cannot be combined</source>
        <translation>--split-chapters 不能与 --all-tracks 同时使用</translation>
    </message>
    <message>
        <source>invalid settle &apos;%1&apos;: give seconds from 0 to 3600</source>
        <translation>无效的 settle “%1”：请给出 0 到 3600 之间的秒数</translation>
    </message>
    <message>
        <source>--settle needs --watch</source>
        <translation>--settle 需要 --watch</translation>
    </message>
    <message>
        <source>--watch cannot be combined with %1</source>
        <translation>--watch 不能与 %1 同时使用</translation>
    </message>
    <message>
        <source>--watch needs the folders to watch</source>
        <translation>--watch 需要指定要监视的文件夹</translation>
    </message>
    <message>
        <source>--watch: &apos;%1&apos; is not a folder</source>
        <translation>--watch：“%1”不是文件夹</translation>
    </message>
    <message>
        <source>Replace the characters FAT, exFAT and SMB storage
refuses (: &quot; &lt; &gt; ? * | \ and control characters)
with _ and drop dots and blanks at the end of a
name; done anyway where the output folder is on
such a file system.</source>
        <translation>将 FAT、exFAT 和 SMB 存储拒绝的字符(: &quot; &lt; &gt; ? * | \
和控制字符)替换为 _,并去掉名称末尾的点和空格;
输出文件夹位于此类文件系统上时总会这样做。</translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Component not installed.
Please download and install it from our site.</source>
        <translation>组件未安装。
请从我们的网站下载并安装。</translation>
    </message>
</context>
<context>
    <name>ConversionList</name>
    <message>
        <source>Conversion List</source>
        <translation>转换列表</translation>
    </message>
    <message>
        <source>Videos to convert; Space plays, Enter shows the properties, F4 chooses the audio track, Delete removes</source>
        <translation>要转换的视频；空格键播放，回车键显示属性，F4 选择音轨，Delete 键移除</translation>
    </message>
</context>
<context>
    <name>ConversionListModel</name>
    <message>
        <source>Duration %1</source>
        <translation>时长 %1</translation>
    </message>
    <message>
        <source>Video %1</source>
        <translation>视频 %1</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>大小 %1</translation>
    </message>
    <message>
        <source>Audio track %1 of %2: %3</source>
        <translation>音轨 %1/%2：%3</translation>
    </message>
    <message>
        <source>No audio track</source>
        <translation>无音轨</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>状态 %1</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>百分之 %1</translation>
    </message>
    <message>
        <source>Conversion List</source>
        <translation>转换列表</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Removes %1 from the list</source>
        <translation>从列表中移除 %1</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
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
        <translation>输出设置</translation>
    </message>
    <message>
        <source>  Audio Settings  </source>
        <translation>  音频设置  </translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>Sampling Rate (Hz)</source>
        <translation>采样率 (Hz)</translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation>比特率 (kbps)</translation>
    </message>
    <message>
        <source>  Output  </source>
        <translation>  输出  </translation>
    </message>
    <message>
        <source>Use a video frame as cover art</source>
        <translation>使用视频帧作为封面</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Normalize loudness (EBU R128, −16 LUFS)</source>
        <translation>响度标准化（EBU R128，−16 LUFS）</translation>
    </message>
</context>
<context>
    <name>EndNotification</name>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>FileProperties::PropertiesWindow</name>
    <message>
        <source>File Properties</source>
        <translation>文件属性</translation>
    </message>
    <message>
        <source>The file&apos;s container and its streams</source>
        <translation>文件的容器及其流</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation>视频流</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>编解码器</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>比特率</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Color depth</source>
        <translation>色深</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Audio Stream %1</source>
        <translation>音频流 %1</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>Samplerate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Subtitles %1</source>
        <translation>字幕 %1</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>FilesList</name>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>无法读取列表“%1”：%2</translation>
    </message>
</context>
<context>
    <name>IntakeController</name>
    <message>
        <source>Select Directory</source>
        <translation>选择目录</translation>
    </message>
</context>
<context>
    <name>IntakeRunner</name>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Could not add file: %1</source>
        <translation>无法添加文件：%1</translation>
    </message>
</context>
<context>
    <name>IntakeWorker</name>
    <message>
        <source>An unexpected error stopped adding files.</source>
        <translation>发生意外错误，添加文件已停止。</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>巴斯克语</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>孟加拉语</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>保加利亚语</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>加泰罗尼亚语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>克罗地亚语</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>爱沙尼亚语</translation>
    </message>
    <message>
        <source>Filipino</source>
        <translation>菲律宾语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>加利西亚语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>冰岛语</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印度尼西亚语</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>爱尔兰语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>拉丁语</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>拉脱维亚语</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>立陶宛语</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>马来语</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>书面挪威语</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>挪威尼诺斯克语</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>波斯语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>罗马尼亚语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>塞尔维亚语</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>斯洛伐克语</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>斯洛文尼亚语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>泰米尔语</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>泰卢固语</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>乌尔都语</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
</context>
<context>
    <name>ListStore</name>
    <message>
        <source>The saved list could not be read (%1); it was moved to %2</source>
        <translation>无法读取已保存的列表（%1）；该列表已移至 %2</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1)</source>
        <translation>无法读取已保存的列表（%1）</translation>
    </message>
    <message>
        <source>1 video of the saved list is gone; it was left out</source>
        <translation>已保存列表中的 1 个视频已不存在；已将其略过</translation>
    </message>
    <message numerus="yes">
        <source>%n videos of the saved list are gone; they were left out</source>
        <translation>
            <numerusform>已保存列表中的 %n 个视频已不存在；已将其略过</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Add Video</source>
        <translation>添加视频</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>文件属性</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop converting</comment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Encoder Options</source>
        <translation>编码器选项</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop the preview</comment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>File</source>
        <comment>menu</comment>
        <translation>文件</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>menu</comment>
        <translation>操作</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>menu</comment>
        <translation>工具</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation>操作正在进行</translation>
    </message>
    <message>
        <source>Operation in progress. Please wait...</source>
        <translation>操作正在进行。请稍候…</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>无法打开帮助文件 %1</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>unclosed { in the file name pattern</source>
        <translation>文件名模式中有未闭合的 {</translation>
    </message>
    <message>
        <source>the file name pattern is empty</source>
        <translation>文件名模式为空</translation>
    </message>
    <message>
        <source>unknown field {%1} in the file name pattern: allowed are %2</source>
        <translation>文件名模式中有未知字段 {%1}：允许的字段为 %2</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>文件名模式生成的名称为空</translation>
    </message>
</context>
<context>
    <name>OverwriteDialog</name>
    <message>
        <source>Output file already exists</source>
        <translation>输出文件已存在</translation>
    </message>
    <message>
        <source>Output file already exists. Would you like to overwrite it?</source>
        <translation>输出文件已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>输入新名称</translation>
    </message>
    <message>
        <source>Apply action to the all files</source>
        <translation>对所有文件执行此操作</translation>
    </message>
    <message>
        <source>%1

You can change the default action in program settings.</source>
        <translation>%1

您可以在程序设置中更改默认操作。</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否替换？</translation>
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
        <translation>预览的播放位置，以视频的百分比表示</translation>
    </message>
    <message>
        <source>Preview time</source>
        <translation>预览时间</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Picture of the selected video while it plays</source>
        <translation>所选视频播放时的画面</translation>
    </message>
</context>
<context>
    <name>PresetChooser</name>
    <message>
        <source>Output formats</source>
        <translation>输出格式</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Presets of the chosen format; Enter takes one</source>
        <translation>所选格式的预设；按回车键选用</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Original audio (no re-encoding)</source>
        <translation>原始音频（不重新编码）</translation>
    </message>
    <message>
        <source>CD quality</source>
        <translation>CD 音质</translation>
    </message>
    <message>
        <source>For Mobile Devices</source>
        <translation>适用于移动设备</translation>
    </message>
    <message>
        <source>FM Radio Quality</source>
        <translation>FM 广播音质</translation>
    </message>
    <message>
        <source>Voice Recordings</source>
        <translation>语音录音</translation>
    </message>
    <message>
        <source>DVD Audio</source>
        <translation>DVD 音频</translation>
    </message>
    <message>
        <source>Audio CD</source>
        <translation>音频 CD</translation>
    </message>
    <message>
        <source>FM Radio</source>
        <translation>FM 广播</translation>
    </message>
    <message>
        <source>Lossless FLAC</source>
        <translation>无损 FLAC</translation>
    </message>
    <message>
        <source>Lossless FLAC 24-bit</source>
        <translation>无损 FLAC 24 位</translation>
    </message>
    <message>
        <source>Opus voice 48 kbps</source>
        <translation>Opus 语音 48 kbps</translation>
    </message>
    <message>
        <source>Bit-exact copy</source>
        <translation>逐位精确复制</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>与源相同</translation>
    </message>
    <message>
        <source>rate and channels</source>
        <translation>采样率和声道</translation>
    </message>
    <message>
        <source>source rate</source>
        <translation>源采样率</translation>
    </message>
    <message>
        <source>source channels</source>
        <translation>源声道</translation>
    </message>
    <message>
        <source>CD Quality</source>
        <translation>CD 音质</translation>
    </message>
    <message>
        <source>FLAC, source depth (float: 24-bit, not identical)</source>
        <translation>FLAC，源的位深（浮点：24 位，不完全相同）</translation>
    </message>
    <message>
        <source>FLAC 24-bit (float: not identical)</source>
        <translation>FLAC 24 位（浮点：不完全相同）</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>ffmpeg not found</source>
        <translation>未找到 ffmpeg</translation>
    </message>
    <message>
        <source>ffmpeg ended with exit code %1</source>
        <translation>ffmpeg 已退出，退出码为 %1</translation>
    </message>
    <message>
        <source>Failed to execute %1 : %2</source>
        <extracomment>%1 is the command line, %2 the system&apos;s error number.</extracomment>
        <translation>无法执行 %1：%2</translation>
    </message>
    <message>
        <source>Cannot execute empty command-line</source>
        <translation>无法执行空命令行</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>超出磁盘配额</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>意外失败</translation>
    </message>
    <message>
        <source>conversion failed</source>
        <translation>转换失败</translation>
    </message>
    <message>
        <source>the encoder wrote nothing</source>
        <translation>编码器未写入任何内容</translation>
    </message>
    <message>
        <source>could not write the tags: %1</source>
        <translation>无法写入标签：%1</translation>
    </message>
    <message>
        <source>%1: no scratch folder</source>
        <extracomment>%1 is the folder of temporary files.</extracomment>
        <translation>%1：没有临时文件夹</translation>
    </message>
    <message>
        <source>cannot read the output</source>
        <translation>无法读取输出文件</translation>
    </message>
    <message>
        <source>no audio stream in the output</source>
        <translation>输出文件中没有音频流</translation>
    </message>
    <message>
        <source>the output holds %1 audio streams</source>
        <translation>输出文件包含 %1 个音频流</translation>
    </message>
    <message>
        <source>output is %1, expected %2</source>
        <extracomment>%1 and %2 are codec names (&quot;mp3&quot;, &quot;opus&quot;).</extracomment>
        <translation>输出为 %1，应为 %2</translation>
    </message>
    <message>
        <source>the video&apos;s sound ends at %1 of %2; the video file may be cut</source>
        <extracomment>%1 and %2 are times (&quot;0:00:05 of 0:00:10&quot;).</extracomment>
        <translation>视频的声音在 %1（共 %2）处结束；视频文件可能不完整</translation>
    </message>
    <message>
        <source>no audio in the output</source>
        <translation>输出文件中没有声音</translation>
    </message>
    <message>
        <source>the output has %1 Hz and %2 channels, the source %3 Hz and %4 channels</source>
        <translation>输出为 %1 Hz、%2 声道，源为 %3 Hz、%4 声道</translation>
    </message>
    <message>
        <source>the output&apos;s samples at %1 cannot be matched with the source&apos;s</source>
        <extracomment>%1 is a time in the track.</extracomment>
        <translation>输出在 %1 处的采样无法与源的采样对应</translation>
    </message>
    <message>
        <source>the output&apos;s samples differ from the source&apos;s at %1 (channel %2)</source>
        <extracomment>%1 is a time in the track, %2 a channel number.</extracomment>
        <translation>输出的采样在 %1 处与源不同（声道 %2）</translation>
    </message>
    <message>
        <source>no audio track</source>
        <translation>无音轨</translation>
    </message>
    <message>
        <source>no audio track %1</source>
        <extracomment>%1 is the number of the audio track asked for.</extracomment>
        <translation>没有音轨 %1</translation>
    </message>
    <message>
        <source>output exists</source>
        <translation>输出文件已存在</translation>
    </message>
    <message>
        <source>output appeared meanwhile</source>
        <translation>输出文件在此期间出现</translation>
    </message>
    <message>
        <source>the output would replace the input</source>
        <translation>输出文件将替换输入文件</translation>
    </message>
    <message>
        <source>the video&apos;s folder lies outside the added folder</source>
        <translation>视频所在文件夹位于所添加的文件夹之外</translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation>文件名模式生成的名称为空</translation>
    </message>
    <message>
        <source>the video&apos;s name gives no folder name</source>
        <translation>无法从视频名称得到文件夹名</translation>
    </message>
    <message>
        <source>the output is gone</source>
        <translation>输出文件已不存在</translation>
    </message>
    <message>
        <source>the output folder does not exist</source>
        <translation>输出文件夹不存在</translation>
    </message>
    <message>
        <source>the output would go outside the output folder</source>
        <translation>输出文件将位于输出文件夹之外</translation>
    </message>
    <message>
        <source>the folder %1 leads outside the output folder</source>
        <translation>文件夹 %1 指向输出文件夹之外</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <extracomment>%2 is the system&apos;s error text.</extracomment>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>path too long</source>
        <translation>路径过长</translation>
    </message>
    <message>
        <source>could not write the output: %1</source>
        <extracomment>%1 is the system&apos;s error text.</extracomment>
        <translation>无法写入输出文件：%1</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>没有输出文件</translation>
    </message>
    <message>
        <source>the output name is taken by a folder</source>
        <translation>输出文件名已被文件夹占用</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>not a video file</source>
        <translation>不是视频文件</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>not a readable video</source>
        <translation>无法读取的视频</translation>
    </message>
    <message>
        <source>could not add the file</source>
        <translation>无法添加该文件</translation>
    </message>
    <message>
        <source>track %1: %2</source>
        <extracomment>%1 is the number of an audio track, %2 why its file failed.</extracomment>
        <translation>音轨 %1：%2</translation>
    </message>
    <message>
        <source>chapter %1: %2</source>
        <extracomment>%1 is the number of a chapter, %2 why its file failed.</extracomment>
        <translation>第 %1 章：%2</translation>
    </message>
    <message>
        <source>chapter %1</source>
        <translation>第 %1 章</translation>
    </message>
    <message>
        <source>chapter %1 &quot;%2&quot;</source>
        <extracomment>%1 is the chapter&apos;s number, %2 its title.</extracomment>
        <translation>第 %1 章“%2”</translation>
    </message>
    <message>
        <source>%1: starts after the end of the video, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1：开始于视频结束之后，已跳过</translation>
    </message>
    <message>
        <source>%1: empty, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1：为空，已跳过</translation>
    </message>
    <message>
        <source>%1: starts with the next chapter, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1：与下一章节同时开始，已跳过</translation>
    </message>
    <message>
        <source>%1: overlaps the next chapter, cut where that starts</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1：与下一章节重叠，已在其开始处截断</translation>
    </message>
    <message>
        <source>%1: runs past the end of the video, cut there</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1：超出视频结尾，已在结尾处截断</translation>
    </message>
    <message>
        <source>%1: no known end, skipped</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;).</extracomment>
        <translation>%1：结束位置未知，已跳过</translation>
    </message>
    <message>
        <source>subtitles not read: %1</source>
        <extracomment>%1 is FFmpeg&apos;s error text.</extracomment>
        <translation>未读取字幕：%1</translation>
    </message>
    <message>
        <source>no lyrics: the subtitles are pictures (%1), not text</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>无歌词：字幕是图像（%1），不是文本</translation>
    </message>
    <message>
        <source>no lyrics: no decoder for the %1 subtitles</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>无歌词：没有 %1 字幕的解码器</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded: %2</source>
        <extracomment>%1 is a subtitle format&apos;s name, %2 FFmpeg&apos;s error text.</extracomment>
        <translation>无歌词：无法解码 %1 字幕：%2</translation>
    </message>
    <message>
        <source>no lyrics: the %1 subtitles cannot be decoded</source>
        <extracomment>%1 is a subtitle format&apos;s name.</extracomment>
        <translation>无歌词：无法解码 %1 字幕</translation>
    </message>
    <message>
        <source>no .lrc written: %1</source>
        <extracomment>%1 says why.</extracomment>
        <translation>未写入 .lrc：%1</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>文件不完整</translation>
    </message>
    <message>
        <source>not a list file</source>
        <translation>不是列表文件</translation>
    </message>
    <message>
        <source>made by a newer version of the program (format %1)</source>
        <translation>由更新版本的程序创建（格式 %1）</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>文件已损坏</translation>
    </message>
    <message>
        <source>cannot sync the folder</source>
        <translation>无法同步文件夹</translation>
    </message>
    <message>
        <source>not a journal of this version</source>
        <translation>不是此版本的记录</translation>
    </message>
    <message>
        <source>a damaged entry</source>
        <translation>有损坏的条目</translation>
    </message>
    <message>
        <source>another run is converting it</source>
        <translation>另一个运行正在转换它</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>文件大于 %1 MB</translation>
    </message>
    <message>
        <source>the video made the reader crash</source>
        <translation>该视频导致读取程序崩溃</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Between two reasons or notes about one file.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 before it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1：包含其前 %2 至 %3 的声音</translation>
    </message>
    <message>
        <source>%1: takes in the sound from %2 to %3 after it</source>
        <extracomment>%1 names a chapter (&quot;chapter 3&quot;), %2 and %3 are times in the video.</extracomment>
        <translation>%1：包含其后 %2 至 %3 的声音</translation>
    </message>
    <message>
        <source>the sound from %1 to %2 lies in no chapter: a file of its own</source>
        <extracomment>%1 and %2 are times in the video.</extracomment>
        <translation>%1 至 %2 的声音不属于任何章节：单独成为一个文件</translation>
    </message>
    <message>
        <source>the output&apos;s sound lasts %1, longer than the %2 asked for</source>
        <extracomment>%1 and %2 are lengths (&quot;0:00:05.2&quot;).</extracomment>
        <translation>输出的声音长 %1，超过了要求的 %2</translation>
    </message>
</context>
<context>
    <name>RowState</name>
    <message>
        <source>Ready!</source>
        <translation>就绪！</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>无音频</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>不完整</translation>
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
        <translation>free-quillstone: “%1”不是文件夹</translation>
    </message>
    <message>
        <source>free-quillstone: output folder &apos;%1&apos; does not exist</source>
        <translation>free-quillstone: 输出文件夹“%1”不存在</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>设置页面</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Decode files to same folder as original file</source>
        <translation>输出到原文件所在的文件夹</translation>
    </message>
    <message>
        <source>Open the output folder when finished</source>
        <translation>完成后打开输出文件夹</translation>
    </message>
    <message>
        <source>Recurse SubFolders. Converter will look into all subfolders for audio files.</source>
        <translation>递归子文件夹。转换器会在所有子文件夹中查找文件。</translation>
    </message>
    <message>
        <source>Prompt before overwriting existing files</source>
        <translation>覆盖现有文件前提示</translation>
    </message>
    <message>
        <source>Check for Updates at Startup</source>
        <translation>启动时检查更新</translation>
    </message>
    <message>
        <source>Accept every common video format</source>
        <translation>接受所有常见视频格式</translation>
    </message>
    <message>
        <source>Restore the list at start</source>
        <translation>启动时恢复列表</translation>
    </message>
    <message>
        <source>Simultaneous conversions</source>
        <translation>同时转换数</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Writes each audio file beside its video instead of into the output folder.</source>
        <translation>将每个音频文件写在其视频旁边，而不是写入输出文件夹。</translation>
    </message>
    <message>
        <source>Shows the output folder in the file manager when a conversion ends.</source>
        <translation>转换结束后在文件管理器中显示输出文件夹。</translation>
    </message>
    <message>
        <source>Add Folder also adds the videos of all sub-folders.</source>
        <translation>“添加文件夹”也会添加所有子文件夹中的视频。</translation>
    </message>
    <message>
        <source>Asks before an existing audio file is replaced; otherwise it is overwritten.</source>
        <translation>替换现有音频文件前询问；否则直接覆盖。</translation>
    </message>
    <message>
        <source>Looks for a newer version of the program when it starts.</source>
        <translation>程序启动时检查是否有新版本。</translation>
    </message>
    <message>
        <source>Takes every common video type (MP4, WebM and others) when files and folders are added; otherwise only AVI, DivX, MPEG, M4V, WMV, ASF, MKV and MOV files.</source>
        <translation>添加文件和文件夹时接受所有常见视频类型（MP4、WebM 等）；否则仅接受 AVI、DivX、MPEG、M4V、WMV、ASF、MKV 和 MOV 文件。</translation>
    </message>
    <message>
        <source>Brings back the conversion list with each video&apos;s status when the program starts again, also after a crash; converted videos are not converted twice.</source>
        <translation>程序再次启动时（包括崩溃后）恢复转换列表及每个视频的状态；已转换的视频不会重复转换。</translation>
    </message>
    <message>
        <source>How many files are converted at the same time. Auto runs one per processor core.</source>
        <translation>同时转换的文件数。“自动”表示每个处理器核心运行一个。</translation>
    </message>
    <message>
        <source>Web-site:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>保留文件夹结构</translation>
    </message>
    <message>
        <source>The audio of a video found in an added folder goes into the same sub-folders of the output folder as the video below the added folder.</source>
        <translation>在所添加文件夹中找到的视频，其音频会写入输出文件夹中与该视频在所添加文件夹下相同的子文件夹。</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>输出文件名</translation>
    </message>
    <message>
        <source>How the audio files are named: {name} is the video&apos;s file name; {title}, {artist}, {album}, {date}, {track} and {lang} come from the video&apos;s tags, and a field the video lacks is left out with its separators.</source>
        <translation>音频文件的命名方式：{name} 为视频的文件名；{title}、{artist}、{album}、{date}、{track} 和 {lang} 取自视频的标签，视频缺少的字段会连同其分隔符一起省略。</translation>
    </message>
    <message>
        <source>Fields: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</source>
        <translation>字段：{name}、{title}、{artist}、{album}、{date}、{track}、{lang}</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>版本 %1（%2）</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>A new language applies when the program starts again.</source>
        <translation>新语言将在程序重新启动后生效。</translation>
    </message>
    <message>
        <source>The language of the program&apos;s texts. System default follows the desktop&apos;s language when the program has it, else English.</source>
        <translation>程序文本的语言。“系统默认”在程序支持桌面语言时使用该语言，否则使用英语。</translation>
    </message>
    <message>
        <source>Light or dark colours. System follows the desktop&apos;s choice and switches with it.</source>
        <translation>浅色或深色。“系统”跟随桌面的设置并随之切换。</translation>
    </message>
    <message>
        <source>Preferred audio languages</source>
        <translation>首选音频语言</translation>
    </message>
    <message>
        <source>Every audio track to its own file</source>
        <translation>每条音轨分别保存为文件</translation>
    </message>
    <message>
        <source>A video added to the list starts with its first audio track in the first of these languages it has (ISO 639 codes or English names, separated by commas), else with its default track. Commentary and tracks for the visually or hearing impaired are passed over.</source>
        <translation>添加到列表的视频会从其具有的以下语言中，选用第一种语言的第一条音轨（ISO 639 代码或英文名称，以逗号分隔），否则使用其默认音轨。解说音轨以及为视障或听障人士提供的音轨会被跳过。</translation>
    </message>
    <message>
        <source>Converts every audio track of a video into a file of its own, named after the track&apos;s language or number; either all of a video&apos;s files are written or none.</source>
        <translation>将视频的每条音轨分别转换为单独的文件，并以音轨的语言或编号命名；一个视频的文件要么全部写入，要么全不写入。</translation>
    </message>
    <message>
        <source>%1: use ISO 639 codes or English names.</source>
        <translation>%1：请使用 ISO 639 代码或英文名称。</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>按章节拆分</translation>
    </message>
    <message>
        <source>Lyrics from subtitles</source>
        <translation>从字幕提取歌词</translation>
    </message>
    <message>
        <source>Names for FAT and exFAT storage</source>
        <translation>适用于 FAT 和 exFAT 存储的文件名</translation>
    </message>
    <message>
        <source>Replaces the characters that memory cards, phones, car stereos and Windows shares refuse (: &quot; &lt; &gt; ? * | \) with _ in the names of the audio files. Where the output folder is on such storage this is done anyway.</source>
        <translation>将音频文件名中存储卡、手机、车载音响和 Windows 共享不接受的字符(: &quot; &lt; &gt; ? * | \)替换为 _。输出文件夹位于此类存储上时总会这样做。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>free-quillstone: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?); use --automate to convert without a window</source>
        <translation>free-quillstone: 无法打开显示（是否设置了 DISPLAY 或 WAYLAND_DISPLAY？）；使用 --automate 可在无窗口时转换</translation>
    </message>
    <message>
        <source>free-quillstone: this build has no window; use --automate to convert without one</source>
        <translation>free-quillstone: 此版本没有窗口；使用 --automate 可在无窗口时转换</translation>
    </message>
</context>
<context>
    <name>TrackChoice</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>未知的语言“%1”</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Could not download file version information from: %1</source>
        <translation>无法从以下地址下载文件版本信息：%1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>There is a new version %1 of this program%3available at %2%3Do you want to download it now?</source>
        <extracomment>%3 is a line break.</extracomment>
        <translation>此程序有新版本 %1%3可从 %2 获取%3是否立即下载？</translation>
    </message>
    <message>
        <source>You already have the latest version %1 of this program</source>
        <translation>您已拥有此程序的最新版本 %1</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov);;Other Video Files (%2)</source>
        <translation>视频文件 (%1);;AVI 文件 (*.avi);;DivX 文件 (*.div *.divx);;MPEG 文件 (*.mpg *.mpeg *.m4v);;Windows Media 视频 (*.wmv *.asf);;Matroska 文件 (*.mkv);;QuickTime 文件 (*.mov);;其他视频文件 (%2)</translation>
    </message>
</context>
<context>
    <name>WaitDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>  Adding Video Files...</source>
        <translation>  正在添加视频文件…</translation>
    </message>
</context>
<context>
    <name>WatchJournal</name>
    <message>
        <source>another watcher already watches these folders (%1 is locked)</source>
        <translation>另一个监视程序已在监视这些文件夹（%1 已被锁定）</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>无法锁定 %1</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal could not be read (%1); it was moved to %2</source>
        <translation>free-quillstone: 无法读取监视记录（%1）；已将其移至 %2</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 could not be read (%2)</source>
        <translation>free-quillstone: 无法读取监视记录 %1（%2）</translation>
    </message>
    <message>
        <source>free-quillstone: the watch journal %1 is written again</source>
        <translation>free-quillstone: 监视记录 %1 已恢复写入</translation>
    </message>
    <message>
        <source>free-quillstone: cannot write the watch journal %1: %2; trying again later</source>
        <translation>free-quillstone: 无法写入监视记录 %1：%2；稍后重试</translation>
    </message>
</context>
<context>
    <name>WatchRun</name>
    <message>
        <source>output folder &apos;%1&apos; does not exist</source>
        <translation>输出文件夹“%1”不存在</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is gone; it is watched again when it is back</source>
        <translation>free-quillstone: 被监视的文件夹 %1 已消失；恢复后将重新监视</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 is back</source>
        <translation>free-quillstone: 被监视的文件夹 %1 已恢复</translation>
    </message>
    <message>
        <source>free-quillstone: the watched folder %1 now leads to %2; it is watched there</source>
        <translation>free-quillstone: 被监视的文件夹 %1 现在指向 %2；将在那里监视</translation>
    </message>
    <message>
        <source>free-quillstone: %1 changed after it was converted; its output is made again</source>
        <translation>free-quillstone: %1 在转换后发生了变化；将重新生成其输出</translation>
    </message>
    <message>
        <source>free-quillstone: watching %1</source>
        <translation>free-quillstone: 正在监视 %1</translation>
    </message>
    <message>
        <source>cannot watch folders: %1</source>
        <translation>无法监视文件夹：%1</translation>
    </message>
</context>
</TS>
