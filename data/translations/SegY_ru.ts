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
        <source>%1: cannot write the %2 (segyio error %3)</source>
        <translation>%1: не удаётся записать %2 (ошибка segyio %3)</translation>
    </message>
    <message>
        <source>%1: the profile holds no traces to write</source>
        <translation>%1: в профиле нет трасс для записи</translation>
    </message>
    <message>
        <source>%1: sample interval out of the 16-bit range</source>
        <translation>%1: шаг дискретизации вне 16-битного диапазона</translation>
    </message>
    <message>
        <source>%1: cannot be created</source>
        <translation>%1: не удаётся создать файл</translation>
    </message>
    <message>
        <source>%1: cannot be replaced</source>
        <translation>%1: не удаётся заменить файл</translation>
    </message>
    <message>
        <source>%1 markers beyond the 40 lines of the text header</source>
        <translation>%1 меток не поместились в 40 строк текстового заголовка</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: не удаётся открыть файл</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не удаётся прочитать</translation>
    </message>
    <message>
        <source>%1 is not one we read (1, 2, 3, 5, 8)</source>
        <translation>%1 не поддерживается (читаются 1, 2, 3, 5, 8)</translation>
    </message>
    <message>
        <source>cannot be set</source>
        <translation>не удаётся установить</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>вне допустимого диапазона</translation>
    </message>
    <message>
        <source>out of range (%1)</source>
        <translation>вне допустимого диапазона (%1)</translation>
    </message>
    <message>
        <source>is not positive</source>
        <translation>не больше нуля</translation>
    </message>
    <message>
        <source>hold no whole trace</source>
        <translation>не содержат ни одной целой трассы</translation>
    </message>
    <message>
        <source>hold more samples than a profile can keep</source>
        <translation>содержат больше отсчётов, чем вмещает профиль</translation>
    </message>
    <message>
        <source>sample interval %1 ps -&gt; survey window %2 ns</source>
        <translation>шаг дискретизации %1 пс -&gt; окно развёртки %2 нс</translation>
    </message>
    <message>
        <source>samples scaled by %1 into 16 bits (in the comment)</source>
        <translation>отсчёты умножены на %1 для 16 бит (в комментарии)</translation>
    </message>
    <message>
        <source>vertically summed traces %1 -&gt; stacking</source>
        <translation>суммированных трасс %1 -&gt; накопление</translation>
    </message>
    <message>
        <source>group coordinates -&gt; step %1 mm</source>
        <translation>координаты приёмника -&gt; шаг %1 мм</translation>
    </message>
    <message>
        <source>step: the trace coordinates give none</source>
        <translation>шаг: по координатам трасс не определяется</translation>
    </message>
    <message>
        <source>speed: not in the file</source>
        <translation>скорость: в файле нет</translation>
    </message>
    <message>
        <source>%1 markers from the text header</source>
        <translation>%1 меток из текстового заголовка</translation>
    </message>
</context>
</TS>
