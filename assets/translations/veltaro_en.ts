<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>LengthsText</name>
    <message numerus="yes">
        <source>%n pendulum(s)</source>
        <translation>
            <numerusform>%n pendulum</numerusform>
            <numerusform>%n pendulums</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n swing(s)</source>
        <translation>
            <numerusform>%n swing</numerusform>
            <numerusform>%n swings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n string(s)</source>
        <translation>
            <numerusform>%n string</numerusform>
            <numerusform>%n strings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ball(s) of %1</source>
        <translation>
            <numerusform>%n ball of %1</numerusform>
            <numerusform>%n balls of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bob(s)</source>
        <translation>
            <numerusform>%n bob</numerusform>
            <numerusform>%n bobs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n eye(s) of %1</source>
        <translation>
            <numerusform>%n eye of %1</numerusform>
            <numerusform>%n eyes of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s), some shared by two strings</source>
        <translation>
            <numerusform>a beam of %1 with %n hole, some shared by two strings</numerusform>
            <numerusform>a beam of %1 with %n holes, some shared by two strings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a beam of %1 with %n hole(s)</source>
        <translation>
            <numerusform>a beam of %1 with %n hole</numerusform>
            <numerusform>a beam of %1 with %n holes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>pendulum %1 (%n swing(s) in %2 s) would be %3 long; every pendulum must be from 10 mm to 100 m</source>
        <translation>
            <numerusform>pendulum %1 (%n swing in %2 s) would be %3 long; every pendulum must be from 10 mm to 100 m</numerusform>
            <numerusform>pendulum %1 (%n swings in %2 s) would be %3 long; every pendulum must be from 10 mm to 100 m</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenderText</name>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <translation>
            <numerusform>%n frame</numerusform>
            <numerusform>%n frames</numerusform>
        </translation>
    </message>
</context>
</TS>
