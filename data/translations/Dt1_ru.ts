<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Core</name>
    <message>
        <source>%1: %2 traces of %3 samples</source>
        <translation>%1: %2 трасс по %3 отсчётов</translation>
    </message>
    <message>
        <source>  mapped: %1</source>
        <translation>  учтено: %1</translation>
    </message>
    <message>
        <source>  not mapped: %1</source>
        <translation>  не учтено: %1</translation>
    </message>
    <message>
        <source>survey window -&gt; sample interval</source>
        <translation>окно развёртки -&gt; шаг дискретизации</translation>
    </message>
    <message>
        <source>trace numbers</source>
        <translation>номера трасс</translation>
    </message>
    <message>
        <source>step -&gt; distances along the line</source>
        <translation>шаг -&gt; расстояния вдоль профиля</translation>
    </message>
    <message>
        <source>stacking -&gt; vertically summed traces</source>
        <translation>накопление -&gt; число суммированных трасс</translation>
    </message>
    <message>
        <source>comment and markers -&gt; text header</source>
        <translation>комментарий и метки -&gt; текстовый заголовок</translation>
    </message>
    <message>
        <source>speed, gain curve, radar model, null depth: the file has no field for them</source>
        <translation>скорость, кривая усиления, модель георадара, нуль глубины: в файле для них нет полей</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 — %3</translation>
    </message>
    <message>
        <source>lies beyond the end of the file</source>
        <translation>выходит за конец файла</translation>
    </message>
    <message>
        <source>%1: cannot be opened (%2)</source>
        <translation>%1: не удаётся открыть файл (%2)</translation>
    </message>
    <message>
        <source>%1: file size is larger than a profile can keep</source>
        <translation>%1: файл больше, чем вмещает профиль</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: не удаётся прочитать файл (%2)</translation>
    </message>
    <message>
        <source>%1: its %2 file is missing</source>
        <translation>%1: нет парного файла %2</translation>
    </message>
    <message>
        <source>%1: extension is not one of DZT, DT1, HD, RD3, RAD</source>
        <translation>%1: расширение не DZT, DT1, HD, RD3 или RAD</translation>
    </message>
    <message>
        <source>survey window: span entry %1 = %2 ns, step increment %3, %4 samples per trace</source>
        <translation>окно развёртки: строка диапазона %1 = %2 нс, шаг приращения %3, %4 отсчётов в трассе</translation>
    </message>
    <message>
        <source>time per sample off by %1% (whole nanoseconds in the span table)</source>
        <translation>время на отсчёт отличается на %1% (в таблице диапазонов только целые наносекунды)</translation>
    </message>
    <message>
        <source>%1 markers beyond trace 32767</source>
        <translation>%1 меток после трассы 32767</translation>
    </message>
    <message>
        <source>step %1 mm: not a whole number of millimetres</source>
        <translation>шаг %1 мм: не целое число миллиметров</translation>
    </message>
    <message>
        <source>stacking %1 kept as %2</source>
        <translation>накопление %1 сохранено как %2</translation>
    </message>
    <message>
        <source>radar model: not one of ours (Unknown)</source>
        <translation>модель георадара: не из наших (Unknown)</translation>
    </message>
    <message>
        <source>comment beyond 255 characters</source>
        <translation>комментарий сверх 255 символов</translation>
    </message>
    <message>
        <source>%1: header is not a profile header</source>
        <translation>%1: заголовок не является заголовком профиля</translation>
    </message>
    <message>
        <source>%1: samples per trace is out of range (%2)</source>
        <translation>%1: число отсчётов в трассе вне допустимого диапазона (%2)</translation>
    </message>
    <message>
        <source>%1: the profile holds no whole trace</source>
        <translation>%1: в профиле нет ни одной целой трассы</translation>
    </message>
    <message>
        <source>is not a number: &quot;%1&quot;</source>
        <translation>не число: «%1»</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>is out of range (%1, expected %2 to %3)</source>
        <translation>вне допустимого диапазона (%1, ожидается от %2 до %3)</translation>
    </message>
    <message>
        <source>step %1 %2 -&gt; %3 mm</source>
        <translation>шаг %1 %2 -&gt; %3 мм</translation>
    </message>
    <message>
        <source>step %1 in unknown units &quot;%2&quot;</source>
        <translation>шаг %1 в неизвестных единицах «%2»</translation>
    </message>
    <message>
        <source>step: STEP SIZE USED missing or not positive</source>
        <translation>шаг: STEP SIZE USED отсутствует или не больше нуля</translation>
    </message>
    <message>
        <source>NUMBER OF STACKS %1 -&gt; stacking</source>
        <translation>NUMBER OF STACKS %1 -&gt; накопление</translation>
    </message>
    <message>
        <source>stacking: NUMBER OF STACKS missing</source>
        <translation>накопление: NUMBER OF STACKS отсутствует</translation>
    </message>
    <message>
        <source>speed: not in the file</source>
        <translation>скорость: в файле нет</translation>
    </message>
    <message>
        <source>%1 %2 (in the comment)</source>
        <translation>%1 %2 (в комментарии)</translation>
    </message>
    <message>
        <source>%1 does not fit %2 (%3 traces of %4 points)</source>
        <translation>%1 не соответствует файлу %2 (%3 трасс по %4 отсчётов)</translation>
    </message>
    <message>
        <source>holds more samples than a profile can keep</source>
        <translation>содержит больше отсчётов, чем вмещает профиль</translation>
    </message>
    <message>
        <source>differs from NUMBER OF PTS/TRC</source>
        <translation>не совпадает с NUMBER OF PTS/TRC</translation>
    </message>
    <message>
        <source>TOTAL TIME WINDOW %1 ns -&gt; survey window</source>
        <translation>TOTAL TIME WINDOW %1 нс -&gt; окно развёртки</translation>
    </message>
    <message>
        <source>time window %1 ns of the trace headers (TOTAL TIME WINDOW used)</source>
        <translation>окно развёртки %1 нс из заголовков трасс (взято TOTAL TIME WINDOW)</translation>
    </message>
    <message>
        <source>%1 trace comments -&gt; markers</source>
        <translation>%1 комментариев трасс -&gt; метки</translation>
    </message>
    <message>
        <source>%1 bytes after trace %2</source>
        <translation>%1 байт после трассы %2</translation>
    </message>
</context>
</TS>
