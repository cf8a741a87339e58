<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>CommandLine</name>
    <message>
        <source>Kvelbar 2, textovka o sobotní noci v baru.</source>
        <translation>Kvelbar 2, a text adventure about a Saturday night in a bar.</translation>
    </message>
    <message>
        <source>JAZYK</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>Ukáže hru v jazyce JAZYK: %1.</source>
        <translation>Show the game in LANGUAGE: %1.</translation>
    </message>
    <message>
        <source>Bez této volby mluví hra jazykem, který chce systém: LANGUAGE, potom první nastavená z LC_ALL, LC_MESSAGES a LANG; česky, když žádná z nich nejmenuje jazyk, který hra má.</source>
        <translation>Without it, the game speaks the language the system asks for: LANGUAGE, then the first of LC_ALL, LC_MESSAGES and LANG that is set; Czech when none of them names a language it has.</translation>
    </message>
    <message>
        <source>%1 nebo %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Popíše volby a skončí.</source>
        <translation>Describe the options and exit.</translation>
    </message>
    <message>
        <source>Vypíše verzi a skončí.</source>
        <translation>Print the version and exit.</translation>
    </message>
    <message>
        <source>cs (česky)</source>
        <translation>cs (Czech)</translation>
    </message>
    <message>
        <source>en (anglicky)</source>
        <translation>en (English)</translation>
    </message>
    <message>
        <source>Neznámá volba %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Volba %1 chce hodnotu.</source>
        <translation>The option %1 needs a value.</translation>
    </message>
    <message>
        <source>Volba %1 nebere hodnotu.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>Hra nebere nic než volby, ne „%1“.</source>
        <translation>The game takes nothing but options, not ‘%1’.</translation>
    </message>
    <message>
        <source>Jazyk „%1“ hra nemá; umí %2.</source>
        <translation>The game has no language ‘%1’; it speaks %2.</translation>
    </message>
    <message>
        <source>Hru není kde ukázat: žádný displej se nedá otevřít (DISPLAY, WAYLAND_DISPLAY).</source>
        <translation>There is no display to show the game on: none can be opened (DISPLAY, WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Qt hru nemůže ukázat: %1</source>
        <translation>Qt cannot show the game: %1</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Kvelbar 2</source>
        <translation>Kvelbar 2</translation>
    </message>
    <message>
        <source>Po příchodu...</source>
        <translation>You walk in...</translation>
    </message>
    <message>
        <source>Hned u vchodu si potkal svýho kámoše(oslavence)Tvoje gorily zmlátily nějakýho typa na schodech...Co uděláš?</source>
        <translation>Right at the door you bump into your mate (the birthday boy). Your gorillas have beaten up some bloke on the stairs... What do you do?</translation>
    </message>
    <message>
        <source>Dar 5000 Kč</source>
        <translation>A 5000 Kč gift</translation>
    </message>
    <message>
        <source>Flašku Vína(1880)</source>
        <translation>A bottle of wine (1880)</translation>
    </message>
    <message>
        <source>nic</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>Rozhlížíš se po Královce...</source>
        <translation>You look round Na Královce...</translation>
    </message>
    <message>
        <source>Co budeš dělat chlape?</source>
        <translation>What’ll you do, mate?</translation>
    </message>
    <message>
        <source>Hrát Automat</source>
        <translation>Play the machines</translation>
    </message>
    <message>
        <source>Jít Tancovat</source>
        <translation>Go dancing</translation>
    </message>
    <message>
        <source>Začít Kalit</source>
        <translation>Start boozing</translation>
    </message>
    <message>
        <source>Tancuješ...</source>
        <translation>You’re dancing...</translation>
    </message>
    <message>
        <source>Zjišťuješ,že Dj je dement.Co budeš dělat?</source>
        <translation>Turns out the DJ is a moron. What’ll you do?</translation>
    </message>
    <message>
        <source>Kalit</source>
        <translation>Booze</translation>
    </message>
    <message>
        <source>Jít Balit</source>
        <translation>Go on the pull</translation>
    </message>
    <message>
        <source>Kalíš...</source>
        <translation>You’re boozing...</translation>
    </message>
    <message>
        <source>Sedíš u baru a lámeš chlast,co piješ?</source>
        <translation>You’re at the bar knocking them back. What are you drinking?</translation>
    </message>
    <message>
        <source>Vodky</source>
        <translation>Vodkas</translation>
    </message>
    <message>
        <source>Pivka</source>
        <translation>Beers</translation>
    </message>
    <message>
        <source>Fernety</source>
        <translation>Fernets</translation>
    </message>
    <message>
        <source>Zapaříls forbes,auta a nějakou střílečku-docela ses pobavil!</source>
        <translation>You had a go on the poker machine, a racing game and some shoot-’em-up – good fun!</translation>
    </message>
    <message>
        <source>Ještě na žádnou nemáš náladu</source>
        <translation>You don’t fancy any of the girls yet.</translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>Kvelbar 2</source>
        <translation>Kvelbar 2</translation>
    </message>
    <message>
        <source>Chlastáš jak drak...</source>
        <translation>Drinking like a fish...</translation>
    </message>
    <message>
        <source>Máš v sobě už pár litrů piv,a asi dva litry vody  ...Co buděš dělat?</source>
        <translation>You’ve got a few litres of beer in you, and about two of water... What’ll you do?</translation>
    </message>
    <message>
        <source>Tancovat</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>Kalit dál</source>
        <translation>Keep boozing</translation>
    </message>
    <message>
        <source>Sednout</source>
        <translation>Sit down</translation>
    </message>
    <message>
        <source>Už jseš docela zkalenej...</source>
        <translation>You’re pretty wasted...</translation>
    </message>
    <message>
        <source>Je 3 30 Tak co budeš podnikat dál?</source>
        <translation>It’s half past three. So what’s the plan now?</translation>
    </message>
    <message>
        <source>Jet domů</source>
        <translation>Drive home</translation>
    </message>
    <message>
        <source>Sedíš,motáček hlavy...</source>
        <translation>Sitting, head spinning...</translation>
    </message>
    <message>
        <source>Co bude dál?</source>
        <translation>What’s next?</translation>
    </message>
    <message>
        <source>Idilka....</source>
        <translation>Bliss...</translation>
    </message>
    <message>
        <source>Tvoje skalený gorily zabili(kenyho:-))Dj,tys koupil tenhle pajzl a vyhodil jsi všechny hosty stejného pohlaví... Co teď kámo?</source>
        <translation>Your wasted gorillas killed (Kenny :-)) the DJ, and you bought this dive and threw out every guest of your own sex... Now what, mate?</translation>
    </message>
</context>
<context>
    <name>Form11</name>
    <message>
        <source>Kvelbar 2</source>
        <translation>Kvelbar 2</translation>
    </message>
    <message>
        <source>Jdeš do auta-nalitej...</source>
        <translation>Off to the car, hammered...</translation>
    </message>
    <message>
        <source>Nějaká svině ti zvrací na kapotu Co uděláš?</source>
        <translation>Some bastard is puking on your bonnet. What do you do?</translation>
    </message>
    <message>
        <source>Kvíz 1</source>
        <translation>Quiz 1</translation>
    </message>
    <message>
        <source>Hmm...</source>
        <translation>Hmm...</translation>
    </message>
    <message>
        <source>Ať si udělal co si udělal,zmateně za chvíli odbíhá,smrt v očích....</source>
        <translation>Whatever you did, he soon runs off in a daze, death in his eyes...</translation>
    </message>
    <message>
        <source>Rosvítíš</source>
        <translation>Headlights on</translation>
    </message>
    <message>
        <source>Nerosvítíš</source>
        <translation>No headlights</translation>
    </message>
    <message>
        <source>Pustíš rádio(290W)</source>
        <translation>Blast the radio (290 W)</translation>
    </message>
    <message>
        <source>Super...</source>
        <translation>Great...</translation>
    </message>
    <message>
        <source>Co dál?</source>
        <translation>Now what?</translation>
    </message>
    <message>
        <source>Jedem</source>
        <translation>Let’s go</translation>
    </message>
    <message>
        <source>Začít zvracet</source>
        <translation>Start puking</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>To je vlastně jedno,stejně seš tak napitej,že to ani nepoznáš...tak tedy:</source>
        <translation>It doesn’t matter anyway, you’re so plastered you wouldn’t notice... so then:</translation>
    </message>
    <message>
        <source>Zadej co uděláš</source>
        <translation>Type what you’ll do</translation>
    </message>
    <message>
        <source>Ještě že s tebou nejede Ludan,ty ses udržel,vyběhl jsi z auta a povracel jsi vedle stojícího favorita(a svoje boty</source>
        <translation>Good thing Ludan isn’t in the car with you. You held it in, jumped out of the car and puked on the Škoda Favorit parked next to you (and on your shoes).</translation>
    </message>
</context>
<context>
    <name>Form12</name>
    <message>
        <source>Kvelbar 2</source>
        <translation>Kvelbar 2</translation>
    </message>
    <message>
        <source>Vyrážíte...</source>
        <translation>Off you go...</translation>
    </message>
    <message>
        <source>Ale nejdřív musíš udělat co???</source>
        <translation>But first you have to do what???</translation>
    </message>
    <message>
        <source>Kvíz 2</source>
        <translation>Quiz 2</translation>
    </message>
    <message>
        <source>fajn,hned za rohem ....</source>
        <translation>OK, just round the corner...</translation>
    </message>
    <message>
        <source>Všimli si vás poldové....Co uděláš?</source>
        <translation>The cops have spotted you... What do you do?</translation>
    </message>
    <message>
        <source>Zazmatkuješ a začneš ujíždět</source>
        <translation>Panic and speed off</translation>
    </message>
    <message>
        <source>Zastavíš</source>
        <translation>Pull over</translation>
    </message>
    <message>
        <source>blázne....</source>
        <translation>You nutter...</translation>
    </message>
    <message>
        <source>Zastavili tě a jsou hodne moc nasraný...Chtěj 1000 Kč co uděláš?</source>
        <translation>They’ve pulled you over and they’re well pissed off... They want 1000 Kč. What do you do?</translation>
    </message>
    <message>
        <source>Kvíz 3</source>
        <translation>Quiz 3</translation>
    </message>
    <message>
        <source>hmm...</source>
        <translation>Hmm...</translation>
    </message>
    <message>
        <source>Policajti jsou nějaký naštvaný že ti neviděj do auta přes černý folie na oknech.Za to že si jel jednosměrkou chtěj 500 Kč Co ty na to???</source>
        <translation>The cops are none too pleased they can’t see in through your tinted windows. For going the wrong way down a one-way street they want 500 Kč. Well???</translation>
    </message>
    <message>
        <source>Pozvracíš jim kapotu,rozmlátíš jednoho poldu a rosekáš jim auto</source>
        <translation>Puke on their bonnet, beat up one cop and trash their car</translation>
    </message>
    <message>
        <source>Zaplatíš a budeš si myslet něco o prdeli,protože víš že sou to troubové</source>
        <translation>Pay and think ‘kiss my arse’, because you know they’re prats</translation>
    </message>
    <message>
        <source>Zadej co máš udělat nejdřív!</source>
        <translation>Type what you have to do first!</translation>
    </message>
    <message>
        <source>nastartovat</source>
        <translation>start</translation>
    </message>
    <message>
        <source>Zadej co máš teď udělat!</source>
        <translation>Type what you have to do now!</translation>
    </message>
    <message>
        <source>zaplatim</source>
        <translation>pay</translation>
    </message>
    <message>
        <source>To si asi neměl ten druhej tě totiž zastřelil</source>
        <translation>Shouldn’t have done that – the other one shot you.</translation>
    </message>
</context>
<context>
    <name>Form13</name>
    <message>
        <source>Kvelbar 2 nápověda</source>
        <translation>Kvelbar 2 help</translation>
    </message>
    <message>
        <source>Jelikož je hra dělaná jako textovka(adventrura),mohou se vyskytnout problémy v některých posážích hry.A proto je tu takový stručný návod.</source>
        <translation>As this is a text adventure, you may get stuck in places. So here is a short guide.</translation>
    </message>
    <message>
        <source>Použitá slova</source>
        <translation>Words you’ll need</translation>
    </message>
    <message>
        <source>zaplatim</source>
        <translation>pay</translation>
    </message>
    <message>
        <source>nastartovat</source>
        <translation>start</translation>
    </message>
    <message>
        <source>Hra má tři dobré konce.....</source>
        <translation>The game has three good endings...</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Co musíte znát před hraním,abyste měli šanci to dohrát</source>
        <translation>What you need to know to stand a chance of finishing</translation>
    </message>
    <message>
        <source>1+1=2</source>
        <translation>1+1=2</translation>
    </message>
    <message>
        <source>musíte vědět k čemu složí myš</source>
        <translation>what a mouse is for</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Kvelbar 2</source>
        <translation>Kvelbar 2</translation>
    </message>
    <message>
        <source>Chlastáš jak drak...</source>
        <translation>Drinking like a fish...</translation>
    </message>
    <message>
        <source>Máš v sobě už pár pivek,fernetů a hodně vodky...Co buděš dělat?</source>
        <translation>You’ve got a few beers, Fernets and lots of vodka in you... What’ll you do?</translation>
    </message>
    <message>
        <source>Tancovat</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>Kalit dál</source>
        <translation>Keep boozing</translation>
    </message>
    <message>
        <source>Sednout</source>
        <translation>Sit down</translation>
    </message>
    <message>
        <source>Už jseš docela zkalenej...</source>
        <translation>You’re pretty wasted...</translation>
    </message>
    <message>
        <source>Je 3 30 Tak co budeš podnikat dál?</source>
        <translation>It’s half past three. So what’s the plan now?</translation>
    </message>
    <message>
        <source>Jet domů</source>
        <translation>Drive home</translation>
    </message>
    <message>
        <source>Zabiješ Dj</source>
        <translation>Kill the DJ</translation>
    </message>
    <message>
        <source>Sedíš,motáček hlavy...</source>
        <translation>Sitting, head spinning...</translation>
    </message>
    <message>
        <source>Co bude dál?</source>
        <translation>What’s next?</translation>
    </message>
    <message>
        <source>Idilka....</source>
        <translation>Bliss...</translation>
    </message>
    <message>
        <source>Tvoje skalený gorily zabili(kenyho:-))Dj,tys koupil tenhle pajzl a vyhodil jsi všechny hosty stejného pohlaví... Co teď kámo?</source>
        <translation>Your wasted gorillas killed (Kenny :-)) the DJ, and you bought this dive and threw out every guest of your own sex... Now what, mate?</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Kvelbar 2</source>
        <translation>Kvelbar 2</translation>
    </message>
    <message>
        <source>Rozhodl ses..</source>
        <translation>Decision made...</translation>
    </message>
    <message>
        <source>Jdeš s kámošema a gorilama do auta (nevíte co budete dělat)holky nikde...</source>
        <translation>You head to the car with your mates and the gorillas (no idea what next), no girls anywhere...</translation>
    </message>
    <message>
        <source>Vrátíš se někoho sbalit...</source>
        <translation>Go back in to pull someone...</translation>
    </message>
    <message>
        <source>Jet domů</source>
        <translation>Drive home</translation>
    </message>
    <message>
        <source>Jsi zpět...</source>
        <translation>You’re back...</translation>
    </message>
    <message>
        <source>Vedle tebe sedí celkem nalitá blondýna.Jak jí chceš zbalit?</source>
        <translation>There’s a fairly sloshed blonde sitting next to you. How will you pull her?</translation>
    </message>
    <message>
        <source>Penězma</source>
        <translation>With cash</translation>
    </message>
    <message>
        <source>Romanticky</source>
        <translation>Romantically</translation>
    </message>
    <message>
        <source>Znásilníš jí</source>
        <translation>Rape her</translation>
    </message>
    <message>
        <source>Na záchodě...</source>
        <translation>In the toilets...</translation>
    </message>
    <message>
        <source>Odtáhl jsi jí na záchod a 2x jsi se vyžil,tobě se to líbilo...Co uděláš teď ty prase?</source>
        <translation>You dragged her to the toilets and had your way with her twice – at least you enjoyed it... What do you do now, you pig?</translation>
    </message>
    <message>
        <source>Znásilníš jí znova</source>
        <translation>Rape her again</translation>
    </message>
    <message>
        <source>Po páté akci už nemůžeš skoro chodit(ona je skoro mrtvá),Tak ty  dobytku a teď už pojedeš:</source>
        <translation>After round five you can hardly walk (she’s nearly dead). So, you animal, now you’re off:</translation>
    </message>
    <message>
        <source>Domů</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Kvelbar 2</source>
        <translation>Kvelbar 2</translation>
    </message>
    <message>
        <source>Jdeš do auta,spokojenej..</source>
        <translation>Off to the car, satisfied...</translation>
    </message>
    <message>
        <source>Nějaká svině (rusák)ti krade kola u fára.Co uděláš?</source>
        <translation>Some bastard (a Russki) is nicking the wheels off your motor. What do you do?</translation>
    </message>
    <message>
        <source>Pošleš gorily</source>
        <translation>Send in the gorillas</translation>
    </message>
    <message>
        <source>Ustřelíš mu ruce</source>
        <translation>Shoot his hands off</translation>
    </message>
    <message>
        <source>Zastřelíš ho</source>
        <translation>Shoot him</translation>
    </message>
    <message>
        <source>Zase ta idilka...</source>
        <translation>Bliss again...</translation>
    </message>
    <message>
        <source>Je mrtvej,což vyvolalo úsměv na tvých rtech...Zasedáte do auta a vyrážíš...</source>
        <translation>He’s dead, which brings a smile to your lips... You all get in the car and off you go...</translation>
    </message>
    <message>
        <source>Rosvítíš</source>
        <translation>Headlights on</translation>
    </message>
    <message>
        <source>Nerosvítíš</source>
        <translation>No headlights</translation>
    </message>
    <message>
        <source>Pustíš rádio(2000W)</source>
        <translation>Blast the radio (2000 W)</translation>
    </message>
    <message>
        <source>Super...</source>
        <translation>Great...</translation>
    </message>
    <message>
        <source>Co dál?</source>
        <translation>Now what?</translation>
    </message>
    <message>
        <source>Jedem</source>
        <translation>Let’s go</translation>
    </message>
    <message>
        <source>Začít zvracet</source>
        <translation>Start puking</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>To je vlastně jedno,stejně seš tak napitej,že to ani nepoznáš...tak tedy:</source>
        <translation>It doesn’t matter anyway, you’re so plastered you wouldn’t notice... so then:</translation>
    </message>
    <message>
        <source>To radši ne -to by sis pozracel auto</source>
        <translation>Better not – you’d puke all over your car.</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Kvelbar 2</source>
        <translation>Kvelbar 2</translation>
    </message>
    <message>
        <source>Vyrážíte...</source>
        <translation>Off you go...</translation>
    </message>
    <message>
        <source>Co buděš dělat teď?</source>
        <translation>What’ll you do now?</translation>
    </message>
    <message>
        <source>Rozhulíš to na 250</source>
        <translation>Floor it to 250</translation>
    </message>
    <message>
        <source>Začneš používat ručku</source>
        <translation>Start doing handbrake turns</translation>
    </message>
    <message>
        <source>Peníze dělaj divy...</source>
        <translation>Money works wonders...</translation>
    </message>
    <message>
        <source>Pětilitrem jsi jí začal hladiv ve výstřihu,usmívá se,nic víc...</source>
        <translation>You start stroking her cleavage with a 5000 Kč note; she smiles, nothing more...</translation>
    </message>
    <message>
        <source>Romanticky</source>
        <translation>Romantically</translation>
    </message>
    <message>
        <source>Znásilníš jí</source>
        <translation>Rape her</translation>
    </message>
    <message>
        <source>Sereš na ní</source>
        <translation>Sod her</translation>
    </message>
    <message>
        <source>Zjištění...</source>
        <translation>Realisation...</translation>
    </message>
    <message>
        <source>Sereš na ní,stejně je hnusná jak 20 vožralejch ukrajinců!!!</source>
        <translation>Sod her – she’s as ugly as 20 rat-arsed Ukrainians anyway!!!</translation>
    </message>
    <message>
        <source>Jet domů</source>
        <translation>Drive home</translation>
    </message>
    <message>
        <source>Lichotíš jí...</source>
        <translation>You flatter her...</translation>
    </message>
    <message>
        <source>oči,vlasy, a tak....usmívá se a je polichocená</source>
        <translation>Her eyes, her hair and all that... She smiles, flattered</translation>
    </message>
    <message>
        <source>řekneš veselou story</source>
        <translation>Tell a funny story</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Kvelbar 2</source>
        <translation>Kvelbar 2</translation>
    </message>
    <message>
        <source>Směje se...</source>
        <translation>She’s laughing...</translation>
    </message>
    <message>
        <source>Sáhla ti na nohu,a pomalu tě hladí.Co uděláš?</source>
        <translation>She puts her hand on your leg and slowly strokes it. What do you do?</translation>
    </message>
    <message>
        <source>Pohladíš jí po ruce</source>
        <translation>Stroke her hand</translation>
    </message>
    <message>
        <source>Začneš ožužlávat její ucho</source>
        <translation>Nibble her ear</translation>
    </message>
    <message>
        <source>Znásilníš jí</source>
        <translation>Rape her</translation>
    </message>
    <message>
        <source>Finále...</source>
        <translation>Finale...</translation>
    </message>
    <message>
        <source>Jestli bys jí prej nehodil domu(nejlépe k sobě)!!!!</source>
        <translation>Could you give her a lift home, she asks (to yours, ideally)!!!!</translation>
    </message>
    <message>
        <source>Pojedete</source>
        <translation>Go on, then</translation>
    </message>
    <message>
        <source>Sereš na ní</source>
        <translation>Sod her</translation>
    </message>
    <message>
        <source>Tak vycházíte...</source>
        <translation>So out you go...</translation>
    </message>
    <message>
        <source>Jede,ještě aby ne,když ti z kapsy trčí několik tisícovek...Tak poslední rozhodnutí:</source>
        <translation>She says yes – of course she does, with several 1000 Kč notes sticking out of your pocket... So, one last decision:</translation>
    </message>
    <message>
        <source>Jedete</source>
        <translation>Go together</translation>
    </message>
    <message>
        <source>Jedeš bez ní</source>
        <translation>Go without her</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>Seš docela blázen chlape,ale jak chceš...Tak tedy:</source>
        <translation>You’re a bit of a nutter, mate, but suit yourself... So then:</translation>
    </message>
    <message>
        <source>Jet domů</source>
        <translation>Drive home</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Kvelbar 2</source>
        <translation>Kvelbar 2</translation>
    </message>
    <message>
        <source>Jak si tak blázníš...</source>
        <translation>Driving like a maniac...</translation>
    </message>
    <message>
        <source>Všimli si vás poldové....Co uděláš?</source>
        <translation>The cops have spotted you... What do you do?</translation>
    </message>
    <message>
        <source>Sereš na ně</source>
        <translation>Sod them</translation>
    </message>
    <message>
        <source>Nabourám do nich</source>
        <translation>Ram them</translation>
    </message>
    <message>
        <source>OOOPPPSS....</source>
        <translation>OOOPPPSS...</translation>
    </message>
    <message>
        <source>Tos asi neměl,roztřískal jsi auto,gorily mrtví,tak tě ty svině zabásly.</source>
        <translation>Shouldn’t have done that. You smashed up the car, the gorillas are dead, and the bastards banged you up.</translation>
    </message>
    <message>
        <source>To je tvůj neúspěšnej konec</source>
        <translation>That’s your bad ending</translation>
    </message>
    <message>
        <source>Ale oni ne tebe ne...</source>
        <translation>But they won’t leave you be...</translation>
    </message>
    <message>
        <source>Začali houkat a ženou se za tebou....Co uděláš?</source>
        <translation>They’ve put their sirens on and they’re after you... What do you do?</translation>
    </message>
    <message>
        <source>Ujedeš jim</source>
        <translation>Outrun them</translation>
    </message>
    <message>
        <source>Zpomalíš</source>
        <translation>Slow down</translation>
    </message>
    <message>
        <source>Nabouráš do zdi</source>
        <translation>Crash into a wall</translation>
    </message>
    <message>
        <source>Dohnali tě...</source>
        <translation>They’ve caught up with you...</translation>
    </message>
    <message>
        <source>Předjeli tě a hodlaj tě zastavit...</source>
        <translation>They’ve overtaken you and mean to stop you...</translation>
    </message>
    <message>
        <source>Ukážeš na ně fakáče a ujedeš...</source>
        <translation>Give ’em the finger and drive off...</translation>
    </message>
    <message>
        <source>Tak tos to teda pos... musíš hrát znovu!</source>
        <translation>Well, you’ve b...ered that up – play again!</translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>Kvelbar 2 End</source>
        <translation>Kvelbar 2 – the end</translation>
    </message>
    <message>
        <source>Chudáci..</source>
        <translation>Poor sods...</translation>
    </message>
    <message>
        <source>Na tvýho Vipera fakt se svojí feldou neměli,dal jsi za 6 a nazdar,holka v autě,seš v náladě co víc by sis moh přát..???</source>
        <translation>Their Škoda Felicia was no match for your Viper: you went up into sixth and that was that. A girl in the car, you’re in the mood, what more could you want???</translation>
    </message>
    <message>
        <source>Tímto jsi úspěšně dohrál hru Kvelbar 2 na jednoduchou obtížnost.</source>
        <translation>You have successfully finished Kvelbar 2 on Easy.</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Kvelbar 2</source>
        <translation>Kvelbar 2</translation>
    </message>
    <message>
        <source>Po příchodu...</source>
        <translation>You walk in...</translation>
    </message>
    <message>
        <source>Hned u vchodu tě chce někdo zmlátit ... Co uděláš?</source>
        <translation>Right at the door somebody wants to beat you up... What do you do?</translation>
    </message>
    <message>
        <source>Pozdravíš ho a slušně mu zaplatíš vstup</source>
        <translation>Greet him and politely pay the entry fee</translation>
    </message>
    <message>
        <source>Omluvíš se mu</source>
        <translation>Apologise</translation>
    </message>
    <message>
        <source>Zabiješ ho</source>
        <translation>Kill him</translation>
    </message>
    <message>
        <source>Rozhlížíš se po Královce...</source>
        <translation>You look round Na Královce...</translation>
    </message>
    <message>
        <source>Co budeš dělat?</source>
        <translation>What’ll you do?</translation>
    </message>
    <message>
        <source>Hrát Automat</source>
        <translation>Play the machines</translation>
    </message>
    <message>
        <source>Jít Tancovat</source>
        <translation>Go dancing</translation>
    </message>
    <message>
        <source>Začít Chlastat</source>
        <translation>Hit the booze</translation>
    </message>
    <message>
        <source>Tancuješ...</source>
        <translation>You’re dancing...</translation>
    </message>
    <message>
        <source>Zjišťuješ,že Dj je dement.Co budeš dělat?</source>
        <translation>Turns out the DJ is a moron. What’ll you do?</translation>
    </message>
    <message>
        <source>Kalit</source>
        <translation>Booze</translation>
    </message>
    <message>
        <source>Jít Balit</source>
        <translation>Go on the pull</translation>
    </message>
    <message>
        <source>Kalíš...</source>
        <translation>You’re boozing...</translation>
    </message>
    <message>
        <source>Sedíš u baru a lámeš chlast,co piješ(bacha nemáš moc peněz)?</source>
        <translation>You’re at the bar knocking them back. What are you drinking (careful, you’re short of cash)?</translation>
    </message>
    <message>
        <source>Zelenou</source>
        <translation>Peppermint schnapps</translation>
    </message>
    <message>
        <source>Pivka</source>
        <translation>Beers</translation>
    </message>
    <message>
        <source>Vodu</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>To ses asi zbláznil,rosekal tě na hadry-snad někdy příště</source>
        <translation>You must be nuts – he beat you to a pulp. Maybe next time.</translation>
    </message>
    <message>
        <source>Na to nemáš peníze ty socko!</source>
        <translation>You can’t afford that, you pleb!</translation>
    </message>
    <message>
        <source>Po půl hodině neúspěchu jsi to zabalil</source>
        <translation>After half an hour of getting nowhere you packed it in.</translation>
    </message>
</context>
<context>
    <name>Hlavni</name>
    <message>
        <source>Je sobota večer,a ty jdeš na kalbu na oslavu kamarádových narozenin.Po příjezdu do baru Na královku již začíná tvůj příběh...Cílem hry je zaplatit co nejmíň peněz poldům...</source>
        <translation>It’s Saturday night and you’re off to a piss-up for your mate’s birthday. Your story begins as you pull up at the Na Královce bar... The aim of the game is to pay the cops as little as possible...</translation>
    </message>
    <message>
        <source>Kvelbar 2</source>
        <translation>Kvelbar 2</translation>
    </message>
    <message>
        <source>Výběr obtížnosti</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Lehká</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Těžká</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Dodge Viper</source>
        <translation>Dodge Viper</translation>
    </message>
    <message>
        <source>Škoda 120L</source>
        <translation>Škoda 120L</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Výkon:</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>Max.Rychlost:</source>
        <translation>Top speed:</translation>
    </message>
    <message>
        <source>Peníze</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>450KW</source>
        <translation>450 kW</translation>
    </message>
    <message>
        <source>300Km/H</source>
        <translation>300 km/h</translation>
    </message>
    <message>
        <source>350 000Kč</source>
        <translation>350,000 Kč</translation>
    </message>
    <message>
        <source>38,5KW</source>
        <translation>38.5 kW</translation>
    </message>
    <message>
        <source>130Km/H</source>
        <translation>130 km/h</translation>
    </message>
    <message>
        <source>650Kč</source>
        <translation>650 Kč</translation>
    </message>
    <message>
        <source>Vyhodnocení</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Seš dobrej,zkus to na tu těžkou obtížnost...</source>
        <translation>You’re good, now try it on Hard...</translation>
    </message>
    <message>
        <source>Seš dobrej,ale na naše penězu chtivý policajty nemáš,jako asi nikdo...</source>
        <translation>You’re good, but no match for our money-hungry cops. Nobody is, really...</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Nová hra</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>nápověda</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Nemáš zaškrtlou obtížnost</source>
        <translation>You haven’t picked a difficulty.</translation>
    </message>
    <message>
        <source>Vyber obtížnost a hru začni v nabídce Soubor, Nová hra.</source>
        <translation>Choose a difficulty, then start the game with File, New game.</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Logo Kvelbar 2</source>
        <translation>Kvelbar 2 logo</translation>
    </message>
    <message>
        <source>Volné pokračování textovky Kvelbar. První díl najdeš tam, kde jsi našel tenhle.</source>
        <translation>A loose sequel to the text adventure Kvelbar. You’ll find part one where you found this one.</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Hru můžeš zdarma šířit dál, jen ji neprodávej a neměň její obsah.</source>
        <translation>Feel free to pass the game on, just don’t sell it or change what’s in it.</translation>
    </message>
    <message>
        <source>O dalších hrách se dozvíš tam, kde jsi získal tuhle.</source>
        <translation>You’ll find more games where you got this one.</translation>
    </message>
    <message>
        <source>Kontakt: Na Královce</source>
        <translation>Contact: Na Královce</translation>
    </message>
    <message>
        <source>Udělala parta z baru</source>
        <translation>By the bar crew</translation>
    </message>
    <message>
        <source>2001</source>
        <translation>2001</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Hra skončila.</source>
        <translation>Game over.</translation>
    </message>
    <message>
        <source>Hrát znovu</source>
        <translation>Play again</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kvelbar 2 se hraje se zapnutým JavaScriptem.</source>
        <translation>Kvelbar 2 needs JavaScript turned on.</translation>
    </message>
    <message>
        <source>Tento prohlížeč hru nespustí. Hraje se v Chrome 97, Firefoxu 102, Safari 16 a novějších.</source>
        <translation>This browser cannot run the game. It runs in Chrome 97, Firefox 102, Safari 16 and later.</translation>
    </message>
    <message>
        <source>Hru se nepodařilo načíst.</source>
        <translation>The game could not be loaded.</translation>
    </message>
    <message>
        <source>Zkusit znovu</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Okna</source>
        <translation>Open windows</translation>
    </message>
    <message>
        <source>Textovka o sobotní noci na oslavě narozenin v baru: rozhoduješ se tlačítky v oknech, tři odpovědi napíšeš.</source>
        <translation>A text adventure about a Saturday night at a birthday party in a bar: you decide with the buttons in its windows and type three answers.</translation>
    </message>
</context>
</TS>
