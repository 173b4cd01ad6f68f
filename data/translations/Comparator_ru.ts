<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>dorvane::TToolDialog</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Executing</source>
        <translation>Выполнять</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
</context>
<context>
    <name>dorvane::comparator::TComparatorForm</name>
    <message>
        <source>Enter Tool Caption</source>
        <translation>Введите название инструмента</translation>
    </message>
    <message>
        <source>Treshold= 1</source>
        <translation>Порог= 1</translation>
    </message>
    <message>
        <source>Treshold= %1 (max=%2)</source>
        <translation>Порог= %1 (макс=%2)</translation>
    </message>
</context>
</TS>
