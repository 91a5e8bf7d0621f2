#!/usr/bin/python3
"""The screen-reader harness's reading of Orca's log and its verdict, on small
logs written here: a fault in them would let a silent program pass."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_session  # noqa: E402


def step(title, start, end, *expected):
    s = orca_session.Step(title)
    s.start, s.end = start, end
    s.expected = list(expected)
    return s


def verdict(steps, spoken, session_start=0.0):
    """The number of faults, the report, and what fell outside the steps."""
    before, after = orca_session.assign(steps, spoken, session_start)
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        faults = orca_session.check(steps)
    return faults, out.getvalue(), before, after


class ReadsOrcasLog(unittest.TestCase):
    def test_each_record_gives_its_time_and_text(self):
        cases = [
            ("a voice after the quote, with quotes of its own",
             "12:26:09.408103 - SPEECH OUTPUT: 'alert Bravo !'{'established': False}",
             [(44769.408103, "alert Bravo !")]),
            ("a voice in a list after the quote",
             "12:26:09.5 - SPEECH OUTPUT: 'Dans un triangle, la somme des angles est 180°'[{'established': False}]",
             [(44769.5, "Dans un triangle, la somme des angles est 180°")]),
            ("an apostrophe inside the text",
             "12:26:09.5 - SPEECH OUTPUT: 'N'oubliez pas l'unité.'{'established': False}",
             [(44769.5, "N'oubliez pas l'unité.")]),
            ("a key's echo keeps its trailing space",
             "00:00:01.25 - SPEECH OUTPUT: 'tab ' {'established': False}",
             [(1.25, "tab ")]),
            ("a named voice before the dictionary",
             "00:00:02.0 - SPEECH OUTPUT: 'EFD' voice=uppercase{'average-pitch': 7.0}",
             [(2.0, "EFD")]),
            ("nested dictionaries",
             "00:00:03.0 - SPEECH OUTPUT: 'x'{'family': {'name': 'fr'}, 'rate': 50}",
             [(3.0, "x")]),
            ("an utterance over two lines, then the next record",
             "00:00:04.0 - SPEECH OUTPUT: 'DEF est isocèle\nen F.'{}\n"
             "00:00:04.1 - SPEECH GENERATOR: something else",
             [(4.0, "DEF est isocèle\nen F.")]),
            ("lines that are not speech",
             "00:00:05.0 - EVENT MANAGER: SPEECH OUTPUT: 'not this'\n"
             "SPEECH OUTPUT: 'nor this, it has no time'\n"
             "00:00:05.5 - SPEECH OUTPUT: 'this'{}",
             [(5.5, "this")]),
        ]
        for name, log, expected in cases:
            with self.subTest(name):
                got = orca_session.parse_speech(log)
                self.assertEqual([t for _, t in got], [t for _, t in expected])
                for (t, _), (want, _) in zip(got, expected):
                    self.assertAlmostEqual(t, want, places=6)


class Verdict(unittest.TestCase):
    def test_an_expectation_is_met_once_in_its_own_step_only(self):
        steps = [step("Tab", 10, 11, ("Quitter push button", True)),
                 step("Down", 11, 12, ("alert Continuez", True))]
        spoken = [(9.5, "Screen reader on."), (10.2, "tab "), (10.4, "Quitter push button."),
                  (11.3, "alert Continuez : écrivez l'égalité."), (12.5, "Screen reader off.")]
        faults, report, before, after = verdict(steps, spoken)
        self.assertEqual(faults, 0, report)
        self.assertEqual(before, ["Screen reader on."])
        self.assertEqual(after, ["Screen reader off."])

    def test_what_is_said_late_belongs_to_the_next_step(self):
        steps = [step("Tab", 10, 11, ("Quitter push button", True)), step("Down", 11, 12)]
        faults, report, _, _ = verdict(steps, [(11.05, "Quitter push button.")])
        self.assertEqual(faults, 1)
        self.assertIn("FAILED 'Quitter push button': never heard", report)
        self.assertIn("heard: 'Quitter push button.'", report)  # shown under the step it fell in

    def test_an_expectation_said_twice_for_one_event_is_noise(self):
        steps = [step("Return", 10, 12, ("alert Bravo !", True))]
        faults, report, _, _ = verdict(steps, [(10.2, "alert Bravo !"), (10.9, "alert Bravo !")])
        self.assertEqual(faults, 1)
        self.assertIn("heard 2 times", report)

    def test_later_is_reported_never_failed(self):
        steps = [step("Space", 10, 12, ("Calculez l'angle EFD", False), ("space", True))]
        faults, report, _, _ = verdict(steps, [(10.1, "space ")])
        self.assertEqual(faults, 0)
        self.assertIn("later  \"Calculez l'angle EFD\" (not checked yet", report)
        self.assertIn("were skipped", report)

    def test_what_must_not_be_heard_fails_its_step_however_often(self):
        def steps():
            s = step("Return", 10, 12, ("alerte Bravo !", True))
            s.unwanted = ["sélectionné", "désélectionné"]
            return [s]
        faults, report, _, _ = verdict(steps(), [(10.2, "alerte Bravo !")])
        self.assertEqual(faults, 0, report)
        self.assertIn("ok     not 'sélectionné'", report)
        faults, report, _, _ = verdict(steps(), [(10.2, "alerte Bravo !"), (10.5, "100 sélectionné")])
        self.assertEqual(faults, 1)
        self.assertIn("FAILED 'sélectionné': heard 1 time(s), never wanted", report)

    def test_at_most_counts_what_is_said_not_the_keys_echo(self):
        def steps():
            s = step("F1", 10, 12)
            s.most = 1
            return [s]
        faults, report, _, _ = verdict(steps(), [(10.1, "F1 "), (10.3, "Dans la case du calcul.")])
        self.assertEqual(faults, 0, report)
        self.assertIn("ok     at most 1 utterance(s): heard 1", report)
        faults, report, _, _ = verdict(steps(), [(10.3, "alerte Dans la case."), (10.5, "OK bouton.")])
        self.assertEqual(faults, 1)
        self.assertIn("FAILED at most 1 utterance(s): heard 2", report)

    def test_a_text_heard_before_the_key_it_follows_is_a_fault_of_the_script(self):
        # "valider bouton" is Tab's, the alert Return's: placed after Return,
        # Tab's text was heard before Return was sent.
        def steps(follows):
            s = step("Tab, Return", 10, 12, ("valider bouton", True), ("alerte Somme", True))
            s.follows = follows
            s.marks = [10.0, 10.6]
            return [s]
        spoken = [(10.3, "valider bouton"), (10.8, "alerte Somme erronée.")]
        faults, report, _, _ = verdict(steps([1, 1]), spoken)
        self.assertEqual(faults, 1)
        self.assertIn("FAILED 'valider bouton': heard before the last key of the line it follows", report)
        faults, report, _, _ = verdict(steps([0, 1]), spoken)
        self.assertEqual(faults, 0, report)
        # A step built without a script's places checks nothing more.
        faults, report, _, _ = verdict(steps([None, None]), spoken)
        self.assertEqual(faults, 0, report)

    def test_a_session_over_midnight_keeps_its_order(self):
        steps = [step("before midnight", 86399.0, 86399.8, ("a", True)),
                 step("after midnight", 86399.8, 0.5, ("b", True))]
        faults, report, before, after = verdict(
            steps, [(86399.2, "a"), (0.1, "b"), (0.9, "Screen reader off.")], 86390.0)
        self.assertEqual(faults, 0, report)
        self.assertEqual(after, ["Screen reader off."])


class ReadsTheScript(unittest.TestCase):
    def parse(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".steps", delete=False,
                                         encoding="utf-8") as f:
            f.write(text)
        self.addCleanup(os.unlink, f.name)
        return orca_session.parse_script(f.name)

    def test_steps_keys_texts_and_expectations(self):
        steps, arguments = self.parse(
            "# a comment\nexercise KLM:2:35\nexercise ABC:4:35\n"
            "step Tab to the list\nkey Tab shift+Tab\nsay editable combo box\n"
            "step type\ntype 180-2x40\nwait 1.5\nlater chapeau effacé\nnot sélectionné\nmost 2\n"
            "step wider\nsize 1280 1000\n")
        self.assertEqual(arguments, ["KLM:2:35", "ABC:4:35"])
        self.assertEqual([s.title for s in steps], ["Tab to the list", "type", "wider"])
        self.assertEqual(steps[0].actions, [("key", ["Tab", "shift+Tab"])])
        self.assertEqual(steps[0].expected, [("editable combo box", True)])
        self.assertEqual(steps[1].actions, [("type", "180-2x40")])
        self.assertEqual(steps[1].wait, 1.5)
        self.assertEqual(steps[1].expected, [("chapeau effacé", False)])
        self.assertEqual(steps[1].unwanted, ["sélectionné"])
        self.assertEqual(steps[1].most, 2)
        self.assertEqual(steps[2].actions, [("size", ["1280", "1000"])])

    def test_each_text_follows_the_action_before_it(self):
        steps, _ = self.parse("step opens\nsay Tribulo cadre\n"
                              "step Tab, Return\nkey Tab\nsay valider bouton\nkey Return\n"
                              "wait 1\nsay alerte Bravo !\nlater Exercices\n")
        self.assertEqual(steps[0].follows, [None])
        self.assertEqual(steps[1].actions, [("key", ["Tab"]), ("key", ["Return"])])
        self.assertEqual(steps[1].follows, [0, 1, 1])

    def test_a_script_it_cannot_play_is_refused(self):
        for text in ["key Tab\n", "step x\nsya typo\n", "step x\nsay\n", "# nothing\n",
                     "step x\nnot\n", "step x\nsize 1280\n", "step x\nmost two\n", "step x\nexercise KLM:2:35\n", "step x\nkey\n"]:
            with self.subTest(text):
                with self.assertRaises(orca_session.SessionError):
                    self.parse(text)


if __name__ == "__main__":
    unittest.main()
