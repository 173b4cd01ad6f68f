<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>dorvane::TD3ProjectsForm</name>
    <message>
        <source>Radar Data Files (*.zarn);;Radar Settings Files (*.stt)</source>
        <translation>Файлы данных георадара (*.zarn);;Файлы параметров георадара (*.stt)</translation>
    </message>
    <message>
        <source>Create 3D Project</source>
        <translation>Создать 3D-проект</translation>
    </message>
</context>
<context>
    <name>dorvane::TZarnPreviewPanel</name>
    <message>
        <source>Type of GPR</source>
        <translation>Тип георадара</translation>
    </message>
</context>
</TS>
